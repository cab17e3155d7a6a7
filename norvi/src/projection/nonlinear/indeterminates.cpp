/*
 * Turns the two sides of arithmetic atoms into one integer polynomial and back. The bases found in
 * all literals are collected once, and a base's position in that sorted list is its variable
 * number in the ring. Both directions of the conversion rely on that numbering.
 */
#include "projection/nonlinear/indeterminates.hpp"

#include <algorithm>
#include <functional>

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/sum.hpp"

namespace norvi::nonlinear {
namespace {

/// Resultants and root isolation are dense in the degree, and hopeless long before this.
constexpr uint32_t kMaxExponent = 1 << 12;

// The negation is dropped, so a literal and its negation give the same sum.
Sum difference(Term literal) {
  const Term atom = literal.positive();
  Sum sum;
  sum.add(atom[0]).add(atom[1], -1);
  return sum;
}

// Whatever is not a power product counts as its own base with exponent 1.
template <class Visit>
void for_each_power(Term monomial, Visit visit) {
  if (monomial.kind() != NORVI_POWER_PRODUCT) return visit(monomial, 1);
  for (size_t i = 0; i < monomial.arity(); ++i) visit(monomial[i], monomial.exponent(i));
}

Terms collect(TermSpan literals) {
  Terms found;
  for (Term literal : literals) {
    Sum sum = difference(literal);
    for (const auto& [monomial, coefficient] : sum.summands())
      for_each_power(monomial, [&](Term base, uint32_t exponent) {
        if (exponent > kMaxExponent) throw Failure{.code = MDL_GEN_NONLINEAR};
        found.push_back(base);
      });
  }
  // Descending order without duplicates is what the binary search in polynomial() depends on.
  std::ranges::sort(found, std::greater());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace

// The ring is sized from terms_, which must therefore be initialized first.
Indeterminates::Indeterminates(TermSpan literals)
    : terms_(collect(literals)), ring_(terms_.size()) {}

Polynomial Indeterminates::polynomial(Term literal) const {
  Sum sum = difference(literal);
  Integer denominator = sum.constant().get_den();
  // Clears fractions with a positive factor, so signs survive: x/2 - 1/3 is scaled by 6 to 3x - 2.
  for (const auto& [monomial, coefficient] : sum.summands())
    denominator = lcm(denominator, coefficient.get_den());
  sum.scale(denominator);

  const std::vector<ulong> no_powers(terms_.size());
  std::vector<Monomial> monomials{{sum.constant().get_num(), no_powers}};
  for (const auto& [monomial, coefficient] : sum.summands()) {
    monomials.push_back({coefficient.get_num(), no_powers});
    for_each_power(monomial, [&](Term base, uint32_t exponent) {
      // The search does not check for a match, so the literal's bases must be among those
      // collected.
      const auto position = std::ranges::lower_bound(terms_, base, std::greater());
      monomials.back().exponents[position - terms_.begin()] = exponent;
    });
  }
  return Polynomial(ring_, monomials);
}

Term Indeterminates::term(const Polynomial& p) const {
  Sum sum;
  for (const auto& [coefficient, exponents] : p.monomials()) {
    Terms powers;
    for (Variable x = 0; x < exponents.size(); ++x)
      if (exponents[x] > 0) powers.push_back(mk_power(terms_[x], exponents[x]));
    if (powers.empty())
      sum.add_constant(coefficient);
    else
      sum.add(mk_product(powers), coefficient);
  }
  return sum.to_term();
}

}  // namespace norvi::nonlinear
