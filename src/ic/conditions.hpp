// Invertibility conditions, after Niemetz, Preiner, Reynolds, Barrett and Tinelli: for a literal in
// which x occurs once, a formula without x that holds exactly when some x satisfies the literal.
#pragma once

#include <optional>

#include "ic/vocabulary.hpp"

namespace qe::IC {

struct Invertibility {
  term_t condition;
  /// A value of x that satisfies the literal wherever the condition holds.
  std::optional<term_t> inverse = {};
};

/// For `pred(uneval, eval)`, or `pred(eval, uneval)`, or the negation of either. Raises
/// NotImplemented if no table has a row for it.
Invertibility getIC(term_t var, term_constructor_t pred, const ExtTerm::t& uneval, term_t eval,
                    bool uneval_left, bool polarity);

}  // namespace qe::IC
