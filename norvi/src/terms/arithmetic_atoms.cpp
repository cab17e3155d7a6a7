/*
 * Turns comparisons of arithmetic terms into truth values or normalised atoms. A comparison first
 * moves both operands to one side. The sign of that difference is decided outright where possible;
 * otherwise the difference is scaled, rounded and oriented before it is interned. Strict
 * inequalities have no atom of their own: they are negations of non-strict ones, so a constraint
 * and its complement share a handle.
 */
#include "terms/arithmetic_atoms.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/boolean.hpp"
#include "terms/require.hpp"
#include "terms/sum.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

Term atom(Kind kind, Term a, Term b) { return term_table::intern(kind, bool_type, {a, b}); }

Sum difference(Term a, Term b) {
  require_arithmetic(a);
  require_arithmetic(b);
  Sum sum(a);
  sum.add(b, -1);
  return sum;
}

Term zero() { return mk_number(0); }

/// Scales by the positive number that makes the coefficients coprime integers.
void make_primitive(Sum& p) {
  // Needs at least one monomial, which a prior call of decide ensures, or the factor would have a
  // zero denominator. The constant is not consulted and may end up a fraction. For 4/3 x + 2/9 y
  // the gcd is 2 and the lcm 9, and scaling by 9/2 gives 6x + y.
  Integer numerators = 0, denominators = 1;
  for (const auto& summand : p.summands()) {
    if (numerators != 1) numerators = gcd(numerators, summand.coefficient.get_num());
    if (!is_integer(summand.coefficient))
      denominators = lcm(denominators, summand.coefficient.get_den());
  }
  if (numerators != denominators) p.scale(ratio(denominators, numerators));
}

bool has_integer_monomials(Sum& p) {
  return std::ranges::all_of(p.summands(),
                             [](const auto& s) { return s.monomial.type().is_int(); });
}

bool leads_negative(Sum& p) { return p.summands()[0].coefficient < 0; }

/// The truth of a test on p's sign, if p is a constant or a choice between two; else the null term.
Term decide(Sum& p, bool (*test)(int sign)) {
  if (p.summands().empty()) return mk_bool(test(sgn(p.constant())));
  const auto& [m, coefficient] = p.summands()[0];
  if (p.summands().size() > 1 || m.kind() != NORVI_ITE_TERM || !m[1].is_constant() ||
      !m[2].is_constant())
    return {};
  const auto outcome = [&](Term branch) {
    return mk_bool(test(sgn(p.summands()[0].coefficient * branch.number() + p.constant())));
  };
  // For ite(c, 3, 0) - 1 >= 0 the outcomes are true and false, so the result is c itself.
  return mk_bool_ite(m[0], outcome(m[1]), outcome(m[2]));
}

Term non_negative(Sum p) {
  if (const Term truth = decide(p, [](int sign) { return sign >= 0; }); !truth.is_null())
    return truth;
  make_primitive(p);
  bool negate = false;
  if (has_integer_monomials(p)) {
    // An integer can only meet a whole bound: 2x - 3 >= 0 was scaled to x - 3/2 >= 0 and now
    // becomes x - 2 >= 0.
    p.add_constant(norvi::floor(p.constant()) - p.constant());
    negate = leads_negative(p);
    // For integer p, p >= 0 denies -p - 1 >= 0, so 3 - x >= 0 becomes the negation of x - 4 >= 0.
    // This does not hold over the reals, where the leading sign is left alone.
    if (negate) p.scale(-1).add_constant(-1);
  }
  return atom(NORVI_ARITH_GE_ATOM, p.to_term(), zero()).negated_if(negate);
}

Term is_zero(Sum p) {
  if (const Term truth = decide(p, [](int sign) { return sign == 0; }); !truth.is_null())
    return truth;
  make_primitive(p);
  if (leads_negative(p)) p.scale(-1);
  const Rational right = -p.constant();
  // 2x = 3 arrives here as x = 3/2, which no integer x meets.
  if (!is_integer(right) && has_integer_monomials(p)) return false_term;
  return atom(NORVI_EQ_TERM, p.add_constant(right).to_term(), mk_number(right));
}

/// Works modulo the divisor, and then divides out what the coefficients have in common with it.
Term integer_divides(const Rational& divisor, Term multiple) {
  Sum whole(multiple), reduced;
  Integer common = divisor.get_num();
  for (const auto& [monomial, coefficient] : whole.summands()) {
    reduced.add(monomial, euclidean_remainder(coefficient, divisor));
    common = gcd(common, coefficient.get_num());
  }
  // For 6 dividing 4x + 8, common is 2, the remainders give 4x + 2, and halving leaves 3 dividing
  // 2x + 1. With 4x + 7 the sum is odd, so 6 cannot divide it.
  if (!divides(common, whole.constant())) return false_term;
  if (common == divisor) return true_term;
  reduced.add_constant(euclidean_remainder(whole.constant(), divisor)).scale(ratio(1, common));
  return atom(NORVI_DIVIDES_ATOM, mk_number(divisor / common), reduced.to_term());
}

}  // namespace

Term mk_geq0(Term a) { return mk_geq(a, zero()); }
Term mk_gt0(Term a) { return mk_gt(a, zero()); }
Term mk_leq0(Term a) { return mk_leq(a, zero()); }
Term mk_lt0(Term a) { return mk_lt(a, zero()); }
Term mk_eq0(Term a) { return mk_arith_eq(a, zero()); }

Term mk_geq(Term a, Term b) { return non_negative(difference(a, b)); }
Term mk_gt(Term a, Term b) { return !mk_geq(b, a); }
Term mk_leq(Term a, Term b) { return mk_geq(b, a); }
Term mk_lt(Term a, Term b) { return !mk_geq(a, b); }
Term mk_arith_eq(Term a, Term b) { return is_zero(difference(a, b)); }

Term mk_is_int(Term a) {
  require_arithmetic(a);
  if (a.type().is_int() || a.is_constant()) return mk_bool(a.type().is_int());
  return term_table::intern(NORVI_IS_INT_ATOM, bool_type, {a});
}

Term mk_divides(Term constant, Term a) {
  if (constant.kind() != NORVI_ARITH_CONSTANT)
    throw Failure{.code = ARITHCONSTANT_REQUIRED, .term1 = constant.handle()};
  require_arithmetic(a);
  const Term divisor = mk_abs(constant);
  // Only zero is a multiple of zero. Settling that first leaves a positive divisor for the rest,
  // as DIVIDES_ATOM demands.
  if (divisor.number() == 0) return mk_eq0(a);
  if (a.is_constant()) return mk_bool(divides(divisor.number(), a.number()));
  if (divisor.type().is_int() && a.type().is_int()) return integer_divides(divisor.number(), a);
  return atom(NORVI_DIVIDES_ATOM, divisor, a);
}

}  // namespace norvi
