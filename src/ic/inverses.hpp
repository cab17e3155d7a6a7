// An equation on a sum or a concatenation needs no condition: it splits into a smaller equation for
// each place where x occurs.
#pragma once

#include <vector>

#include "ic/vocabulary.hpp"

namespace qe::IC {

/// A part that holds x, and the value it must take for the whole to equal the target.
struct Candidate {
  ExtTerm::t part;
  term_t value;
  /// With the part's equation, equivalent to the whole one.
  Terms rest = {};
};

bool is_minus_one(const High::Bits& bits);
bool is_one(const High::Bits& bits);

std::vector<Candidate> getInversePoly(term_t x, term_t t,
                                      const std::vector<High::BvSum::Component>& components);

/// The same block without a sign extension, which becomes a sum of zero extensions.
ExtTerm::Block reduce_sign_ext(const ExtTerm::Block& block);

std::vector<Candidate> getInverseConcat(term_t x, term_t t, const std::vector<ExtTerm::t>& blocks);

}  // namespace qe::IC
