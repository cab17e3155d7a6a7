// Polynomials in several variables with integer coefficients, as values. FLINT does the work.
#pragma once

#include <flint/fmpz_mpoly.h>

#include <compare>
#include <cstddef>
#include <span>
#include <vector>

#include "numbers/rational.hpp"

namespace norvi::nonlinear {

/// A position among the variables of a ring.
using Variable = size_t;

/// Must outlive its polynomials.
class Ring {
 public:
  explicit Ring(size_t variables) { fmpz_mpoly_ctx_init(context_, variables, ORD_LEX); }
  Ring(const Ring&) = delete;
  Ring& operator=(const Ring&) = delete;
  ~Ring() { fmpz_mpoly_ctx_clear(context_); }

  size_t size() const { return fmpz_mpoly_ctx_nvars(context_); }

 private:
  friend class Polynomial;

  fmpz_mpoly_ctx_t context_;
};

struct Monomial {
  Integer coefficient;
  std::vector<ulong> exponents;  ///< one for each variable of the ring
};

struct Factor;

class Polynomial {
 public:
  /// The sum of the monomials, which may come in any order and repeat.
  explicit Polynomial(const Ring& ring, std::span<const Monomial> monomials = {});
  Polynomial(const Ring& ring, long constant);
  Polynomial(const Polynomial& other);
  Polynomial(Polynomial&& other) noexcept;
  Polynomial& operator=(Polynomial other) noexcept;
  ~Polynomial() { fmpz_mpoly_clear(value_, context()); }

  const Ring& ring() const { return *ring_; }
  std::vector<Monomial> monomials() const;
  size_t size() const { return fmpz_mpoly_length(value_, context()); }
  bool is_zero() const { return size() == 0; }
  bool is_constant() const { return fmpz_mpoly_is_fmpz(value_, context()); }
  std::vector<Variable> variables() const;

  /// The degree of zero is -1.
  long degree(Variable x) const { return fmpz_mpoly_degree_si(value_, x, context()); }
  long total_degree() const { return fmpz_mpoly_total_degree_si(value_, context()); }
  Polynomial coefficient(Variable x, long exponent) const;
  Polynomial leading_coefficient(Variable x) const { return coefficient(x, degree(x)); }
  /// Without the terms of the highest degree in x.
  Polynomial reductum(Variable x) const;
  Polynomial derivative(Variable x) const;
  /// Multiplied by a power of x.
  Polynomial shifted(Variable x, long exponent) const;
  Polynomial power(long exponent) const;

  /// Irreducible and normalized, so that associates are equal. The constant factor is left out.
  std::vector<Factor> factors() const;

  friend Polynomial operator-(const Polynomial& a, const Polynomial& b);
  friend Polynomial operator*(const Polynomial& a, const Polynomial& b);
  /// The division must be exact.
  friend Polynomial operator/(const Polynomial& a, const Polynomial& b);
  friend Polynomial resultant(const Polynomial& a, const Polynomial& b, Variable x);
  friend std::strong_ordering operator<=>(const Polynomial& a, const Polynomial& b);
  friend bool operator==(const Polynomial& a, const Polynomial& b) { return (a <=> b) == 0; }

 private:
  const fmpz_mpoly_ctx_struct* context() const { return ring_->context_; }

  const Ring* ring_;
  fmpz_mpoly_t value_;
};

struct Factor {
  Polynomial base;
  long exponent;
};

}  // namespace norvi::nonlinear
