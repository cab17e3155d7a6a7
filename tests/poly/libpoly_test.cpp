/*
 * Checks wrappers around libpoly: integer polynomials are built, reduced modulo a ring and
 * printed, and algebraic numbers are filled field by field and read back. Each polynomial made
 * here is released once, by consume, by an explicit delete_, or with the algebraic number that
 * takes it as its f.
 */
#include "libpoly/libpoly.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Norvi2::Libpoly {
namespace {

// Coefficients run from the constant term upwards, so {-2, 0, 1} is x^2 - 2. The list must not be
// empty, as size() - 1 would wrap around. The caller has to release the result.
UPolynomial::t* polynomial(const std::vector<int>& coefficients, Ring::t* ring = Ring::lp_Z) {
  return UPolynomial::construct_from_int(ring, coefficients.size() - 1, coefficients.data());
}

std::string consume(UPolynomial::t* p) {
  const std::string text = UPolynomial::to_string(p);
  UPolynomial::delete_(p);
  return text;
}

TEST(UPolynomial, PrintsWithoutItsZeros) {
  EXPECT_EQ(consume(polynomial({-2, 0, 1, 0})), "x^2 - 2");
  EXPECT_EQ(consume(polynomial({1, 3, -1})), "-x^2 + 3*x + 1");
  EXPECT_EQ(consume(polynomial({0, 0})), "0");
  EXPECT_EQ(consume(UPolynomial::construct_power(Ring::lp_Z, 3, -5)), "-5*x^3");
}

TEST(UPolynomial, KeepsLargeCoefficients) {
  const mpz_class low = -(mpz_class(1) << 100), high = 3, zero = 0;
  // These structs are shallow copies that borrow the limbs of the three mpz_class objects, so they
  // must not be cleared.
  const __mpz_struct given[] = {*low.get_mpz_t(), *high.get_mpz_t(), *zero.get_mpz_t()};
  UPolynomial::t* p = UPolynomial::construct(Ring::lp_Z, 2, given);
  ASSERT_EQ(UPolynomial::degree(p), 1);
  __mpz_struct read[2];
  mpz_inits(&read[0], &read[1], nullptr);
  UPolynomial::unpack(p, read);
  EXPECT_EQ(mpz_class(&read[0]), low);
  EXPECT_EQ(mpz_class(&read[1]), high);
  mpz_clears(&read[0], &read[1], nullptr);
  UPolynomial::delete_(p);
}

TEST(UPolynomial, ReducesIntoItsRing) {
  const mpz_class five = 5, lb = -2, ub = 2;
  Ring::t ring{1, 1, *five.get_mpz_t(), *lb.get_mpz_t(), *ub.get_mpz_t()};
  EXPECT_TRUE(Ring::is_prime(&ring));
  EXPECT_EQ(Ring::ub(&ring) - Ring::lb(&ring) + 1, Ring::modulus(&ring));
  // Modulo 5 with residues from -2 to 2, 3 becomes -2, -8 becomes 2 and 10 becomes 0, which lowers
  // the degree to 1.
  EXPECT_EQ(consume(polynomial({3, -8, 10}, &ring)), "2*x - 2");
  EXPECT_EQ(Ring::modulus(Ring::lp_Z), 0);
}

TEST(AlgebraicNumber, ReadsAndReleasesARoot) {
  const auto x = AlgebraicNumber::make();
  x->f = polynomial({-2, 0, 1});
  // A bound is a / 2^n, here 5/4 and 3/2. The polynomial is negative at the first and positive at
  // the second, which the two signs set below must match.
  mpz_init_set_si(&x->I.a.a, 5);
  x->I.a.n = 2;
  mpz_init_set_si(&x->I.b.a, 3);
  x->I.b.n = 1;
  x->I.a_open = 1;
  x->sgn_at_a = -1;
  x->sgn_at_b = 1;
  EXPECT_EQ(AlgebraicNumber::to_string(x.get()), "<x^2 - 2, (5/4, 3/2]>");
  EXPECT_FALSE(AlgebraicNumber::sgn_at_a(x.get()));
  EXPECT_TRUE(AlgebraicNumber::sgn_at_b(x.get()));
  const auto* interval = AlgebraicNumber::interval(x.get());
  EXPECT_TRUE(DyadicInterval::a_open(interval));
  EXPECT_FALSE(DyadicInterval::b_open(interval));
  EXPECT_EQ(DyadicRational::to_string(DyadicInterval::b(interval)), "3/2");
}

TEST(AlgebraicNumber, AnUnfilledRecordIsSafeToReadAndRelease) {
  const auto x = AlgebraicNumber::make();
  EXPECT_EQ(AlgebraicNumber::f(x.get()), nullptr);
  EXPECT_EQ(AlgebraicNumber::to_string(x.get()), "0");
  lp_algebraic_number_destruct(x.get());
  // Constructed again because x still releases the record at the end of its scope.
  AlgebraicNumber::construct_zero(x.get());
  EXPECT_TRUE(DyadicInterval::is_point(&x->I));
  EXPECT_EQ(DyadicRational::a(DyadicInterval::b(&x->I)), 0);
}

}  // namespace
}  // namespace Norvi2::Libpoly
