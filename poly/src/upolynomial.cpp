/*
 * Builds polynomials as coefficient vectors and reads them back. The public constructors differ
 * only in the function that supplies coefficient i; the shared template reduces each value into
 * the ring and drops leading zeros. At least one coefficient remains, which keeps the subtraction
 * in the degree from wrapping.
 */
#include "upolynomial.hpp"

// A zero-filled GMP integer is a valid zero.
lp_int_ring_t lp_Z{};

namespace {

template <class Coefficient>
lp_upolynomial_t* construct(const lp_int_ring_t* ring, size_t degree, Coefficient coefficient) {
  std::vector<mpz_class> all;
  for (size_t i = 0; i <= degree; ++i) {
    mpz_class c(coefficient(i));
    if (ring && mpz_sgn(&ring->M) != 0) {
      // mpz_mod gives a value from 0 to M - 1, so the range is shifted to start at lb. With M = 5
      // and lb = -2, 4 becomes 6, then 1, then -1.
      c -= mpz_class(&ring->lb);
      mpz_mod(c.get_mpz_t(), c.get_mpz_t(), &ring->M);
      c += mpz_class(&ring->lb);
    }
    all.push_back(c);
  }
  while (all.size() > 1 && all.back() == 0) all.pop_back();
  return new lp_upolynomial_t{std::move(all)};
}

}  // namespace

lp_upolynomial_t* lp_upolynomial_construct(const lp_int_ring_t* ring, size_t degree,
                                           const __mpz_struct* coefficients) {
  return construct(ring, degree, [&](size_t i) { return &coefficients[i]; });
}

lp_upolynomial_t* lp_upolynomial_construct_from_int(const lp_int_ring_t* ring, size_t degree,
                                                    const int* coefficients) {
  return construct(ring, degree, [&](size_t i) { return coefficients[i]; });
}

lp_upolynomial_t* lp_upolynomial_construct_power(const lp_int_ring_t* ring, size_t degree,
                                                 long coefficient) {
  return construct(ring, degree, [&](size_t i) { return i == degree ? coefficient : 0; });
}

// Null is allowed, as for a number that is a point.
void lp_upolynomial_delete(lp_upolynomial_t* p) { delete p; }

size_t lp_upolynomial_degree(const lp_upolynomial_t* p) { return p->coefficients.size() - 1; }

// Writes degree + 1 entries, so the array must have room for them.
void lp_upolynomial_unpack(const lp_upolynomial_t* p, __mpz_struct* coefficients) {
  for (const mpz_class& c : p->coefficients) mpz_set(coefficients++, c.get_mpz_t());
}
