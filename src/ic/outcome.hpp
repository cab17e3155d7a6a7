// What examining a literal says about a variable, and how one attempt follows another.
#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "ic/vocabulary.hpp"

namespace qe::IC {

/// The term may stand for the variable once the conditions are asserted.
struct Epsilon {
  term_t term;
  Terms conditions;
  /// Where the literal has a solution exactly when this holds, it can take the literal's place and
  /// no witness is needed.
  std::optional<term_t> exact = {};
};

/// The variable equals each of these terms, which mention it.
struct NonLinear {
  Terms terms;
};

using best = std::variant<NonLinear, Epsilon>;
inline const best Nothing = NonLinear{};

/// The variable equals this term, which does not mention it.
struct Elim {
  term_t term;
};

struct Continue {
  best candidate;
};

using outcome = std::variant<Elim, Continue>;
using Continuation = std::function<outcome(best)>;

namespace Substs {

void pp_substs(term_t var, Format::Formatter& out, const outcome& result);
/// Stops at an exact elimination, and otherwise hands the best candidate to `second`.
Continuation or_else(Continuation first, Continuation second);
outcome ident(best candidate);
/// A failed attempt: the variable matters there, so a conditional candidate no longer stands.
outcome nil(best candidate);

}  // namespace Substs
}  // namespace qe::IC
