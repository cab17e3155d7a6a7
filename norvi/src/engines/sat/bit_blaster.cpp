/*
 * Builds wires bottom-up: the walk in wires visits children before parents, so a blasting method
 * can look up its operands with known, and a subterm met twice is built once. In a word, wire 0 is
 * the least significant bit. Entries are kept under positive terms; a negation is just a sign that
 * known_wire puts on the wire. The lookups build nothing, so a term must have been walked, or
 * entered by abstract, before they are used on it.
 */
#include "engines/sat/bit_blaster.hpp"

#include <algorithm>

#include "engines/sat/word_circuits.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

Wires constant(const BitVector& value) {
  Wires bits(value.width());
  for (uint32_t i = 0; i < bits.size(); ++i) bits[i] = value.bit(i) ? kHigh : kLow;
  return bits;
}

Wires shifted_left(Wires a, uint32_t distance) {
  // Index 0 is the lowest bit, so moving wires towards the end multiplies: with four bits and
  // distance 1, a0 a1 a2 a3 becomes low a0 a1 a2, and a3 drops out.
  std::fill(a.begin(), std::shift_right(a.begin(), a.end(), distance), kLow);
  return a;
}

/// Calls `digit(position, is_negative)` for the non-adjacent form of the value modulo 2^width: the
/// fewest signed powers of two that add up to it.
template <class Digit>
void for_each_signed_digit(Integer value, uint32_t width, Digit digit) {
  // For 7 at width 8, bits 0 and 1 are set, so digit 0 is negative and the value becomes 8; the
  // scan then finds bit 3, giving 8 - 1. When no bit is left, the scan returns the largest count,
  // which ends the loop.
  for (mp_bitcnt_t i = 0; (i = mpz_scan1(value.get_mpz_t(), i)) < width; ++i) {
    // The top bit is always taken as positive, since plus and minus 2^(width-1) are the same
    // modulo 2^width.
    const bool is_negative = i + 1 < width && mpz_tstbit(value.get_mpz_t(), i + 1);
    if (is_negative) value += Integer(1) << i;
    digit(i, is_negative);
  }
}

}  // namespace

const Wires& BitBlaster::wires(Term root) {
  walk_post_order(
      root, [&](Term t) { return wires_.contains(t.positive()); },
      [&](Term t) {
        // A negation shares the entry of its positive term. The false constant goes on, to be
        // entered under its own positive form.
        if (t.is_negated() && t != false_term) return;
        t = t.positive();
        if (t.is_unknown()) {
          wires_.emplace(t, fresh_inputs(t));
        } else {
          wires_.emplace(t, t.type().is_bool() ? Wires{blast_formula(t)} : blast_word(t));
        }
      });
  return known(root);
}

Wire BitBlaster::wire(Term formula) {
  wires(formula.positive());
  return known_wire(formula);
}

Wire BitBlaster::blast_formula(Term t) {
  switch (t.kind()) {
    case NORVI_BOOL_CONSTANT: return kHigh;
    case NORVI_OR_TERM: return circuit_.or_(known_wires(t.children()));
    case NORVI_XOR_TERM: {
      Wire parity = kLow;
      for (Term child : t.children()) parity = circuit_.xor_(parity, known_wire(child));
      return parity;
    }
    case NORVI_ITE_TERM: return circuit_.ite(known_wire(t[0]), known_wire(t[1]), known_wire(t[2]));
    case NORVI_EQ_TERM: return word::equal(circuit_, known(t[0]), known(t[1]));
    case NORVI_DISTINCT_TERM: return blast_distinct(t);
    case NORVI_BV_GE_ATOM: return word::at_least(circuit_, known(t[0]), known(t[1]));
    case NORVI_BV_SGE_ATOM: return word::signed_at_least(circuit_, known(t[0]), known(t[1]));
    default: return known(t[0])[t.position()];
  }
}

Wires BitBlaster::blast_word(Term t) {
  constexpr Wires (*kBinary[])(Circuit&, const Wires&, const Wires&) = {
      word::udiv, word::urem, word::sdiv, word::srem,
      word::smod, word::shl,  word::lshr, word::ashr};
  switch (t.kind()) {
    case NORVI_BV_CONSTANT: return constant(t.bitvector());
    case NORVI_BV_ARRAY: return known_wires(t.children());
    case NORVI_ITE_TERM: return word::choose(circuit_, known_wire(t[0]), known(t[1]), known(t[2]));
    case NORVI_BV_SUM: return blast_sum(t);
    case NORVI_POWER_PRODUCT: return blast_product(t);
    // The table is indexed by distance from NORVI_BV_DIV, so its order must match that of the
    // kinds.
    default: return kBinary[t.kind() - NORVI_BV_DIV](circuit_, known(t[0]), known(t[1]));
  }
}

// The constant comes last, so that sums that differ only in it share their other adders.
Wires BitBlaster::blast_sum(Term t) {
  std::vector<Wires> added, subtracted;
  for (size_t i = 0; i < t.arity(); ++i) {
    for_each_signed_digit(t.coefficient(i).get_num(), t.width(), [&](uint32_t k, bool is_negative) {
      (is_negative ? subtracted : added).push_back(shifted_left(known(t[i]), k));
    });
  }
  const Wires offset = constant({t.width(), t.constant_part().get_num()});
  // With nothing to add, the constant itself is the start, which saves an adder: 3 - x is 3 plus
  // the complement of x plus a carry of one.
  Wires total = added.empty() ? offset : Wires(t.width(), kLow);
  for (const Wires& term : added) total = word::add(circuit_, std::move(total), term);
  for (const Wires& term : subtracted)
    total = word::add(circuit_, std::move(total), word::complement(term), kHigh);
  return added.empty() ? total : word::add(circuit_, std::move(total), offset);
}

Wires BitBlaster::blast_product(Term t) {
  Wires product;
  for (size_t i = 0; i < t.arity(); ++i) {
    Wires square = known(t[i]);
    // Repeated squaring: for exponent 5, product takes x, square goes through x^2 to x^4, and
    // product ends as x times x^4. The last round skips the squaring, whose result nobody would
    // use.
    for (uint32_t exponent = t.exponent(i); exponent > 0; exponent /= 2) {
      if (exponent % 2)
        product = product.empty() ? square : word::multiply(circuit_, product, square);
      if (exponent > 1) square = word::multiply(circuit_, square, square);
    }
  }
  return product;
}

Wire BitBlaster::blast_distinct(Term t) {
  Wires differ;
  // One comparison for each unordered pair, so n terms cost n(n-1)/2 of them.
  for (size_t i = 0; i < t.arity(); ++i)
    for (size_t j = 0; j < i; ++j)
      differ.push_back(-word::equal(circuit_, known(t[j]), known(t[i])));
  return circuit_.and_(std::move(differ));
}

Wires BitBlaster::fresh_inputs(Term t) {
  Wires inputs(t.type().is_bool() ? 1 : t.width());
  for (Wire& wire : inputs) wire = circuit_.input();
  unknowns_.push_back(t);
  return inputs;
}

Wire BitBlaster::known_wire(Term formula) const {
  const Wire wire = known(formula.positive())[0];
  return formula.is_negated() ? -wire : wire;
}

Wires BitBlaster::known_wires(TermSpan formulas) const {
  Wires wires(formulas.size());
  std::ranges::transform(formulas, wires.begin(), [&](Term t) { return known_wire(t); });
  return wires;
}

}  // namespace norvi
