/*
 * Translates both ways between formulas and assumptions, which pair a term with a value. The way
 * back depends on the value's tag: a literal for a Boolean, a polynomial with bounds for an
 * irrational, chosen bits or an equality for the rest.
 */
#include "contexts/value_literals.hpp"

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_bits.hpp"
#include "terms/general.hpp"
#include "terms/sum.hpp"

namespace norvi {
namespace {

// The bounds single out one root: for x^2 - 2 with bounds 1 and 2, the result is x^2 - 2 = 0, x >
// 1 and x < 2, which leaves out the negative root.
Term equals_root(Term x, const IsolatedRoot& root) {
  Sum polynomial;
  for (uint32_t degree = 0; degree < root.coefficients.size(); ++degree)
    polynomial.add(mk_power(x, degree), root.coefficients[degree]);
  return mk_and(Terms{mk_eq0(polynomial.to_term()), mk_gt(x, mk_number(root.lower)),
                      mk_lt(x, mk_number(root.upper))});
}

Term equals_on(std::span<const uint32_t> bits, Term x, const BitVector& value) {
  Terms literals;
  for (uint32_t bit : bits) literals.push_back(mk_bit(x, bit).negated_if(!value.bit(bit)));
  return mk_and(literals);
}

}  // namespace

Assumption as_assumption(Term formula) {
  // The constant may stand on either side. Its type must fit the unknown's; otherwise the whole
  // formula is assumed true.
  if (formula.kind() == NORVI_EQ_TERM)
    for (const auto& [x, c] : {std::pair(formula[0], formula[1]), {formula[1], formula[0]}})
      if (x.is_unknown() && c.is_constant() && is_subtype(c.type(), x.type()))
        return {x, *Value::of_constant(c)};
  return {formula.positive(), Value(!formula.is_negated())};
}

Term as_formula(const Assumption& assumption, std::span<const uint32_t> bits) {
  const auto& [term, value] = assumption;
  if (value.tag() == QVAL_BOOL) return term.negated_if(!value.boolean());
  if (value.tag() == QVAL_ALGEBRAIC) return equals_root(term, value.real().to_root());
  if (!bits.empty()) return equals_on(bits, term, value.bitvector());
  const Term constant = value.to_term();
  if (constant.is_null())
    throw Failure{.code = MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED, .term1 = term.handle()};
  return mk_eq(term, constant);
}

Term separating(const Assumption& assumption, const Value& other) {
  const auto& [term, value] = assumption;
  if (value.tag() != QVAL_RATIONAL) return as_formula(assumption);
  // For value 3 and other 5 this gives term <= 3; for other 1, term >= 3.
  return (other < value ? mk_geq : mk_leq)(term, value.to_term());
}

}  // namespace norvi
