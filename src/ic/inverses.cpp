/*
 * Solves an equation for one part at a time by moving everything else to the other side. In a sum,
 * subtraction modulo 2^w loses nothing, so a candidate needs no rest; in a concatenation, the bit
 * ranges outside the part go into its rest. Where x occurs in several places, a value or a rest
 * may still mention it, so a caller must check.
 */
#include "ic/inverses.hpp"

#include <algorithm>

#include "ic/notation.hpp"

namespace qe::IC {

bool is_minus_one(const High::Bits& bits) {
  return !bits.empty() && std::find(bits.begin(), bits.end(), false) == bits.end();
}

bool is_one(const High::Bits& bits) {
  // Bits run from the least significant. The emptiness test must come first, since begin() + 1 is
  // invalid on an empty list.
  return !bits.empty() && bits[0] && std::find(bits.begin() + 1, bits.end(), true) == bits.end();
}

std::vector<Candidate> getInversePoly(term_t x, term_t t,
                                      const std::vector<High::BvSum::Component>& components) {
  const term_t excess = BV::bvsub(t, Term::build(High::BvSum{components}));
  std::vector<Candidate> candidates;
  for (const auto& [bits, monomial] : components) {
    if (!monomial || !Term::is_free(x, *monomial)) continue;
    const term_t summand = BV::bvmul(BV::bvconst_from_list(bits), *monomial);
    // Adding the summand back leaves t minus the other summands. For -x + y = t that is t - y,
    // which the branch for -1 turns into x = y - t.
    const term_t value = BV::bvadd(excess, summand);
    if (is_minus_one(bits)) {
      candidates.push_back({ExtTerm::Term{*monomial}, BV::bvneg(value)});
    } else {
      candidates.push_back({ExtTerm::Term{summand}, value});
    }
  }
  return candidates;
}

ExtTerm::Block reduce_sign_ext(const ExtTerm::Block& block) {
  if (block.sign_ext == 0) return block;
  const term_t content = ExtTerm::to_term(*block.block);
  const term_t bias = mins(ExtTerm::width(*block.block));
  // From four bits to eight, 1110 plus the bias 1000 wraps to 0110, and 6 - 8 is 11111110, still
  // -2.
  const term_t extended = BV::bvsub(BV::zero_extend(BV::bvadd(content, bias), block.sign_ext),
                                    BV::zero_extend(bias, block.sign_ext));
  return {ExtTerm::t(ExtTerm::SliceStruct{whole(extended)}), 0, block.zero_ext};
}

std::vector<Candidate> getInverseConcat(term_t x, term_t t, const std::vector<ExtTerm::t>& blocks) {
  const term_t whole = ExtTerm::to_term(ExtTerm::Concat{blocks});
  const int total = Term::bitsize(t);
  const auto agree = [&](int low, int high) {
    return low > high ? Term::true0()
                      : Term::eq(BV::bvextract(whole, low, high), BV::bvextract(t, low, high));
  };
  std::vector<Candidate> candidates;
  int offset = 0;
  for (const ExtTerm::t& e : blocks) {
    const auto& block = std::get<ExtTerm::Block>(e);
    const int width = ExtTerm::width(e);
    if (std::holds_alternative<ExtTerm::SliceStruct>(*block.block) && ExtTerm::is_free(x, e)) {
      // Zero extension bits stay out of the part and fall into the upper range, where t must then
      // be zero. A 4-bit block at offset 0 with zero_ext 4 has top 3, which leaves bits 4 to 7 to
      // the rest.
      const int top = offset + width - block.zero_ext - 1;
      candidates.push_back({*reduce_sign_ext(block).block,
                            BV::bvextract(t, offset, top),
                            {agree(0, offset - 1), agree(top + 1, total - 1)}});
    }
    offset += width;
  }
  return candidates;
}

}  // namespace qe::IC
