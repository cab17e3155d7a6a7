// Over bit-vectors, ~x and -x - 1 are one value. A sum takes the first apart and gives it back for
// the second, so that the two cancel and share a handle.
#include "terms/sum.hpp"

#include <algorithm>

#include "terms/arithmetic.hpp"
#include "terms/bv_bits.hpp"
#include "terms/term_table.hpp"

namespace norvi {

Sum& Sum::add(Term t, const Rational& factor) {
  is_normal_ = false;
  if (t.is_constant()) {
    constant_ += factor * t.number();
  } else if (t.kind() == NORVI_ARITH_SUM || t.kind() == NORVI_BV_SUM) {
    const bool is_unit = factor == 1;
    // Space is reserved just for the first terms; exact reservations on every call would defeat
    // the vector's geometric growth.
    summands_.reserve(summands_.empty() ? t.arity() + 1 : 0);
    for (size_t i = 0; i < t.arity(); ++i) {
      summands_.push_back({t[i], t.coefficient(i)});
      if (!is_unit) summands_.back().coefficient *= factor;
    }
    if (t.constant_part() != 0) constant_ += factor * t.constant_part();
  } else if (const Term word = complemented_word(t); !word.is_null()) {
    // As ~x is -x - 1, three times ~x adds -3 to the coefficient of x and -3 to the constant.
    add(word, -factor).add_constant(-factor);
  } else {
    summands_.push_back({t, factor});
  }
  return *this;
}

Sum& Sum::add_constant(const Rational& value) {
  is_normal_ = false;
  constant_ += value;
  return *this;
}

Sum& Sum::scale(const Rational& factor) {
  if (factor == 1) return *this;
  is_normal_ = false;
  for (Summand& summand : summands_) summand.coefficient *= factor;
  constant_ *= factor;
  return *this;
}

const std::vector<Sum::Summand>& Sum::summands() {
  normalize();
  return summands_;
}

const Rational& Sum::constant() {
  normalize();
  return constant_;
}

// Sums that amount to a constant, a lone monomial or a complement return that term, so no sum node
// duplicates them. At width 8, 255x + 255 is -x - 1 and becomes ~x.
Term Sum::to_term() {
  normalize();
  if (summands_.empty()) return constant_term(constant_);
  if (summands_.size() == 1) {
    const auto& [monomial, coefficient] = summands_[0];
    if (constant_ == 0 && coefficient == 1) return monomial;
    // The complement of an array is just another array, which a later sum would not take apart.
    if (!type_.is_arithmetic() && constant_ == coefficient && monomial.kind() != NORVI_BV_ARRAY &&
        BitVector(type_.width(), constant_.get_num()).is_all_ones())
      return mk_bvnot(monomial);
  }
  Terms words;
  words.reserve(2 * summands_.size() + 1);
  // The layout is monomials, then coefficients in the same order, then the constant, which is how
  // Term reads a sum back.
  for (const Summand& summand : summands_) words.push_back(summand.monomial);
  for (const Summand& summand : summands_) words.push_back(constant_term(summand.coefficient));
  words.push_back(constant_term(constant_));
  const Kind kind = type_.is_arithmetic() ? NORVI_ARITH_SUM : NORVI_BV_SUM;
  return term_table::intern(kind, result_type(), words, summands_.size());
}

// Sorts, merges and drops zeros in place. From 2x, 3y, -2x the two x entries cancel and 3y moves
// to slot 0. The write position never passes the entry being read.
void Sum::normalize() {
  if (std::exchange(is_normal_, true)) return;
  if (!std::ranges::is_sorted(summands_, {}, &Summand::monomial))
    std::ranges::sort(summands_, {}, &Summand::monomial);
  size_t kept = 0;
  for (size_t i = 0; i < summands_.size();) {
    Summand& first = summands_[i];
    while (++i < summands_.size() && summands_[i].monomial == first.monomial)
      first.coefficient += summands_[i].coefficient;
    // Reduction must precede the test for zero: at width 8, 200x + 56x has coefficient 256, which
    // reduces to 0.
    reduce(first.coefficient);
    if (first.coefficient == 0) continue;
    summands_[kept].monomial = first.monomial;
    summands_[kept++].coefficient.swap(first.coefficient);
  }
  summands_.resize(kept);
  reduce(constant_);
}

void Sum::reduce(Rational& value) const {
  // Rounding down makes the remainder nonnegative, so -1 at width 8 becomes 255. Just the
  // numerator is changed, which relies on bit-vector values being integers.
  if (!type_.is_arithmetic())
    mpz_fdiv_r_2exp(value.get_num_mpz_t(), value.get_num_mpz_t(), type_.width());
}

Term Sum::constant_term(const Rational& value) const {
  return type_.is_arithmetic() ? mk_number(value) : term_table::intern_number(type_, value);
}

// Needs a normalized sum. The type follows from what is left, not from type_: for an integer x,
// x/2 + x/2 + 1 is an integer, while x/2 + 1 is real.
Type Sum::result_type() const {
  if (!type_.is_arithmetic()) return type_;
  const auto is_integral = [](const Summand& summand) {
    return summand.monomial.type().is_int() && is_integer(summand.coefficient);
  };
  return is_integer(constant_) && std::ranges::all_of(summands_, is_integral) ? int_type
                                                                              : real_type;
}

}  // namespace norvi
