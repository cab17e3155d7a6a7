// The constructors of arithmetic terms and constraints.
#include "api/builders.hpp"
#include "api/numbers.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"

using namespace norvi;

namespace {

/// `coefficient` gives a rational for each index.
template <class Coefficient>
term_t combination(uint32_t n, const term_t handles[], Coefficient coefficient) {
  // Handles are checked before a coefficient is read, so a bad handle is reported ahead of a bad
  // coefficient. With n = 0 both lists are empty and the builder still runs.
  return guard_handle([&] {
    const Terms summands = terms(n, handles);
    std::vector<Rational> coefficients;
    // The callback runs inside the guard, so a null array or a number whose conversion throws
    // gives -1 and an error report, not an exception in the C caller.
    for (uint32_t i = 0; i < n; ++i) coefficients.emplace_back(coefficient(i));
    return mk_linear_combination(coefficients, summands);
  });
}

term_t integer_combination(uint32_t n, const auto* coefficients, const term_t handles[]) {
  // array_of sits inside the lambda because a null array makes it throw, and out here no guard
  // would catch that. For n = 0 the lambda is not called, so the array may be null then.
  return combination(n, handles, [&](uint32_t i) { return array_of(n, coefficients)[i]; });
}

term_t rational_combination(uint32_t n, const auto* num, const auto* den, const term_t handles[]) {
  // Pairs the arrays by index: num {1, 3} and den {2, 4} give the coefficients 1/2 and 3/4.
  return combination(n, handles,
                     [&](uint32_t i) { return ratio(array_of(n, num)[i], array_of(n, den)[i]); });
}

}  // namespace

term_t norvi_zero() { return norvi_int64(0); }
// Widening to 64 bits keeps the value, so the narrow constructors can share the wide ones.
term_t norvi_int32(int32_t value) { return norvi_int64(value); }
term_t norvi_int64(int64_t value) {
  return guard_handle([&] { return mk_number(value); });
}
term_t norvi_rational32(int32_t num, uint32_t den) { return norvi_rational64(num, den); }
term_t norvi_rational64(int64_t num, uint64_t den) {
  return guard_handle([&] { return mk_number(ratio(num, den)); });
}
term_t norvi_mpz(const mpz_t value) {
  return guard_handle([&] { return mk_number(integer_of(value)); });
}
term_t norvi_mpq(const mpq_t value) {
  return guard_handle([&] { return mk_number(rational_of(value)); });
}

// build checks a before b, so when both handles are bad the report is about a. The same holds for
// the other two-operand constructors below.
term_t norvi_add(term_t a, term_t b) { return build(mk_add, a, b); }
term_t norvi_sub(term_t a, term_t b) { return build(mk_sub, a, b); }
term_t norvi_neg(term_t a) { return build(mk_neg, a); }
term_t norvi_mul(term_t a, term_t b) { return build(mk_mul, a, b); }
term_t norvi_square(term_t a) { return norvi_power(a, 2); }
// The exponent is passed on as it came; no limit is applied to it at this level.
term_t norvi_power(term_t a, uint32_t exponent) { return build_indexed(mk_power, a, exponent); }
// For n = 0 args may be null, and mk_sum gets an empty span.
term_t norvi_sum(uint32_t n, const term_t args[]) { return build_all(mk_sum, n, args); }
term_t norvi_product(uint32_t n, const term_t args[]) { return build_all(mk_product, n, args); }

term_t norvi_division(term_t a, term_t b) { return build(mk_division, a, b); }
term_t norvi_idiv(term_t a, term_t b) { return build(mk_idiv, a, b); }
term_t norvi_imod(term_t a, term_t b) { return build(mk_imod, a, b); }
term_t norvi_divides_atom(term_t a, term_t b) { return build(mk_divides, a, b); }
term_t norvi_is_int_atom(term_t a) { return build(mk_is_int, a); }
term_t norvi_abs(term_t a) { return build(mk_abs, a); }
term_t norvi_floor(term_t a) { return build(mk_floor, a); }
term_t norvi_ceil(term_t a) { return build(mk_ceil, a); }

term_t norvi_poly_int32(uint32_t n, const int32_t coefficients[], const term_t handles[]) {
  return integer_combination(n, coefficients, handles);
}
term_t norvi_poly_int64(uint32_t n, const int64_t coefficients[], const term_t handles[]) {
  return integer_combination(n, coefficients, handles);
}
term_t norvi_poly_rational32(uint32_t n, const int32_t num[], const uint32_t den[],
                             const term_t handles[]) {
  return rational_combination(n, num, den, handles);
}
term_t norvi_poly_rational64(uint32_t n, const int64_t num[], const uint64_t den[],
                             const term_t handles[]) {
  return rational_combination(n, num, den, handles);
}
term_t norvi_poly_mpz(uint32_t n, const mpz_t coefficients[], const term_t handles[]) {
  // An mpz_t is an array type, so an element turns into a pointer when a lambda returns it.
  // integer_of makes a number from it first, which integer_combination would not do, as it hands
  // its elements over as they are.
  return combination(n, handles,
                     [&](uint32_t i) { return integer_of(array_of(n, coefficients)[i]); });
}
term_t norvi_poly_mpq(uint32_t n, const mpq_t coefficients[], const term_t handles[]) {
  return combination(n, handles,
                     [&](uint32_t i) { return rational_of(array_of(n, coefficients)[i]); });
}

term_t norvi_arith_eq_atom(term_t a, term_t b) { return build(mk_arith_eq, a, b); }
// The equality is built and its handle negated. If building fails, negated returns NULL_TERM
// unchanged and the report from build stands.
term_t norvi_arith_neq_atom(term_t a, term_t b) { return negated(build(mk_arith_eq, a, b)); }
term_t norvi_arith_geq_atom(term_t a, term_t b) { return build(mk_geq, a, b); }
term_t norvi_arith_leq_atom(term_t a, term_t b) { return build(mk_leq, a, b); }
term_t norvi_arith_gt_atom(term_t a, term_t b) { return build(mk_gt, a, b); }
term_t norvi_arith_lt_atom(term_t a, term_t b) { return build(mk_lt, a, b); }
term_t norvi_arith_eq0_atom(term_t a) { return build(mk_eq0, a); }
term_t norvi_arith_neq0_atom(term_t a) { return negated(build(mk_eq0, a)); }
term_t norvi_arith_geq0_atom(term_t a) { return build(mk_geq0, a); }
term_t norvi_arith_leq0_atom(term_t a) { return build(mk_leq0, a); }
term_t norvi_arith_gt0_atom(term_t a) { return build(mk_gt0, a); }
term_t norvi_arith_lt0_atom(term_t a) { return build(mk_lt0, a); }
