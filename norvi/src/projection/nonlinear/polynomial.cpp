/*
 * Wraps FLINT's multivariate polynomials so that they copy, move and compare like plain values. An
 * operation starts from a zero result in the ring of its operand and lets FLINT write into it, so
 * two operands must share a ring. Where FLINT reports a status, require_success turns a zero into
 * an exception.
 */
#include "projection/nonlinear/polynomial.hpp"

#include <flint/fmpz_mpoly_factor.h>

#include <utility>

#include "base/failure.hpp"

namespace norvi::nonlinear {
namespace {

/// FLINT gives up, rather than run out of memory, on exponents that are too large.
void require_success(int succeeded) {
  if (!succeeded) throw Failure{.code = MDL_GEN_FAILED};
}

}  // namespace

Polynomial::Polynomial(const Ring& ring, std::span<const Monomial> monomials) : ring_(&ring) {
  fmpz_mpoly_init(value_, context());
  if (monomials.empty()) return;
  for (const auto& [coefficient, exponents] : monomials) {
    // The term goes in with coefficient 1 to claim its slot, and the next line overwrites that
    // with the big integer.
    fmpz_mpoly_push_term_ui_ui(value_, 1, exponents.data(), context());
    fmpz_set_mpz(value_->coeffs + size() - 1, coefficient.get_mpz_t());
  }
  // Sorting comes first because only adjacent like terms are combined. Terms that cancel drop out:
  // 2x + 3y - 2x becomes 3y.
  fmpz_mpoly_sort_terms(value_, context());
  fmpz_mpoly_combine_like_terms(value_, context());
}

Polynomial::Polynomial(const Ring& ring, long constant) : Polynomial(ring) {
  fmpz_mpoly_set_si(value_, constant, context());
}

Polynomial::Polynomial(const Polynomial& other) : Polynomial(other.ring()) {
  fmpz_mpoly_set(value_, other.value_, context());
}

Polynomial::Polynomial(Polynomial&& other) noexcept : Polynomial(other.ring()) {
  // The source is left with the fresh zero, still a valid polynomial of its ring.
  std::swap(value_, other.value_);
}

// The parameter is already a copy, so self-assignment works. Ring and value must move together,
// since the destructor clears the value with its ring's context.
Polynomial& Polynomial::operator=(Polynomial other) noexcept {
  std::swap(ring_, other.ring_);
  std::swap(value_, other.value_);
  return *this;
}

std::vector<Monomial> Polynomial::monomials() const {
  std::vector<Monomial> result(size(), {0, std::vector<ulong>(ring().size())});
  for (size_t i = 0; i < size(); ++i) {
    fmpz_get_mpz(result[i].coefficient.get_mpz_t(), value_->coeffs + i);
    fmpz_mpoly_get_term_exp_ui(result[i].exponents.data(), value_, i, context());
  }
  return result;
}

std::vector<Variable> Polynomial::variables() const {
  std::vector<slong> degrees(ring().size());
  fmpz_mpoly_degrees_si(degrees.data(), value_, context());
  std::vector<Variable> result;
  // Zero has degree -1 and constants have 0, so neither yields a variable.
  for (Variable x = 0; x < degrees.size(); ++x)
    if (degrees[x] > 0) result.push_back(x);
  return result;
}

Polynomial Polynomial::coefficient(Variable x, long exponent) const {
  Polynomial result(ring());
  const slong variable = x;
  const ulong wanted = exponent;
  // leading_coefficient passes -1 for the zero polynomial, which as an unsigned exponent would be
  // huge; the result stays zero instead.
  if (exponent >= 0)
    fmpz_mpoly_get_coeff_vars_ui(result.value_, value_, &variable, &wanted, 1, context());
  return result;
}

Polynomial Polynomial::reductum(Variable x) const {
  // For 3x^2y + x - 1, the leading coefficient 3y shifted by 2 gives 3x^2y, which leaves x - 1.
  return *this - leading_coefficient(x).shifted(x, degree(x));
}

Polynomial Polynomial::derivative(Variable x) const {
  Polynomial result(ring());
  fmpz_mpoly_derivative(result.value_, value_, x, context());
  return result;
}

Polynomial Polynomial::shifted(Variable x, long exponent) const {
  Monomial shift{1, std::vector<ulong>(ring().size())};
  shift.exponents[x] = exponent;
  return *this * Polynomial(ring(), {&shift, 1});
}

Polynomial Polynomial::power(long exponent) const {
  Polynomial result(ring());
  // Exponent 0 gives 1, which principal_subresultants needs when the degrees are equal.
  require_success(fmpz_mpoly_pow_ui(result.value_, value_, exponent, context()));
  return result;
}

std::vector<Factor> Polynomial::factors() const {
  fmpz_mpoly_factor_t factored;
  fmpz_mpoly_factor_init(factored, context());
  const int succeeded = fmpz_mpoly_factor(factored, value_, context());
  std::vector<Factor> result;
  for (slong i = 0; succeeded && i < factored->num; ++i) {
    result.push_back({Polynomial(ring()), fmpz_get_si(factored->exp + i)});
    std::swap(*result.back().base.value_, factored->poly[i]);
  }
  // Cleared before the status is checked, or a throw would leak the factorization.
  fmpz_mpoly_factor_clear(factored, context());
  require_success(succeeded);
  return result;
}

Polynomial operator-(const Polynomial& a, const Polynomial& b) {
  Polynomial result(a.ring());
  fmpz_mpoly_sub(result.value_, a.value_, b.value_, a.context());
  return result;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
  Polynomial result(a.ring());
  fmpz_mpoly_mul(result.value_, a.value_, b.value_, a.context());
  return result;
}

Polynomial operator/(const Polynomial& a, const Polynomial& b) {
  Polynomial result(a.ring());
  // An inexact division also reports zero, so it throws too.
  require_success(fmpz_mpoly_divides(result.value_, a.value_, b.value_, a.context()));
  return result;
}

Polynomial resultant(const Polynomial& a, const Polynomial& b, Variable x) {
  Polynomial result(a.ring());
  require_success(fmpz_mpoly_resultant(result.value_, a.value_, b.value_, x, a.context()));
  return result;
}

std::strong_ordering operator<=>(const Polynomial& a, const Polynomial& b) {
  // An order for map keys, not for numeric size.
  return fmpz_mpoly_cmp(a.value_, b.value_, a.context()) <=> 0;
}

}  // namespace norvi::nonlinear
