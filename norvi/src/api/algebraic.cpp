/*
 * Converts between Real and libpoly's algebraic-number records. A record holds either a dyadic
 * point a/2^n or a polynomial with two dyadic bounds around one root. real_of reads it through
 * value_of; store writes it through isolate, initialise and sign_at.
 */
#include "api/algebraic.hpp"

#include <ranges>

#include "api/boundary.hpp"

namespace norvi {
namespace {

/// GMP's class is its C record and nothing more.
static_assert(sizeof(Integer) == sizeof(__mpz_struct));

Rational value_of(const lp_dyadic_rational_t& q) {
  if (q.n > NORVI_MAX_DEGREE) throw Failure{.code = MDL_CONSTRUCTION_FAILED};
  return Rational(Integer(&q.a)) >> q.n;
}

void initialise(lp_dyadic_rational_t& result, const Rational& dyadic) {
  mpz_init_set(&result.a, dyadic.get_num_mpz_t());
  // The denominator is a power of two, so its lowest set bit is the exponent: 3/4 gives 2.
  result.n = mpz_scan1(dyadic.get_den_mpz_t(), 0);
}

int sign_at(const std::vector<Integer>& coefficients, const Rational& x) {
  Rational value;
  for (const Integer& coefficient : coefficients | std::views::reverse)
    value = value * x + coefficient;
  return sgn(value);
}

/// A dyadic rational is a point, and has no polynomial.
IsolatedRoot isolate(const Real& number) {
  if (!number.is_rational()) return number.to_root();
  const Rational& q = number.rational();
  if (mpz_popcount(q.get_den_mpz_t()) == 1) return {{}, q, q};
  // 1/3 becomes 3x - 1 between 0 and 1; the bounds differ because q is no integer here.
  return {{-q.get_num(), q.get_den()}, floor(q), ceil(q)};
}

}  // namespace

Real real_of(const lp_algebraic_number_t& record) {
  if (!record.f) return value_of(record.I.a);
  IsolatedRoot root{std::vector<Integer>(lp_upolynomial_degree(record.f) + 1), value_of(record.I.a),
                    value_of(record.I.b)};
  // The static_assert above lets the vector be filled as a plain C array.
  lp_upolynomial_unpack(record.f, root.coefficients[0].get_mpz_t());
  return Real::from_root(root);
}

void store(const Real& number, lp_algebraic_number_t* record) {
  // Runs before the old value is destroyed, so a throw here leaves the record intact.
  const auto [coefficients, lower, upper] = isolate(number);
  lp_algebraic_number_destruct(&deref(record));
  initialise(record->I.a, lower);
  initialise(record->I.b, upper);
  record->I.is_point = coefficients.empty();
  if (record->I.is_point) return;
  record->I.a_open = record->I.b_open = 1;
  record->f = lp_upolynomial_construct(&lp_Z, coefficients.size() - 1, coefficients[0].get_mpz_t());
  record->sgn_at_a = sign_at(coefficients, lower);
  record->sgn_at_b = sign_at(coefficients, upper);
}

}  // namespace norvi
