// The record behind the opaque polynomial.
#pragma once

#include <gmpxx.h>
#include <norvi_poly.h>

#include <vector>

struct lp_upolynomial_struct {
  /// The constant one first. Only the zero polynomial ends in a zero.
  std::vector<mpz_class> coefficients;
};
