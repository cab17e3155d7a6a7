/*
 * Stores divisibility constraints in a normal form and folds those on one variable together when
 * it is taken out. A new constraint is reduced by its modulus, divided by the common factor and,
 * where an inverse exists, scaled to a leading coefficient of 1. What a fold leaves over without
 * the variable passes through the same steps back into the map. Constraints must hold in the model
 * when added, since a constant one is dropped unchecked.
 */
#include "projection/linear/congruences.hpp"

#include <algorithm>

#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"

namespace norvi::linear {
namespace {

/// Takes each number to its residue of least magnitude.
void reduce(Polynomial& p, const Integer& modulus) {
  const auto shrink = [&](Integer& n) {
    mpz_mod(n.get_mpz_t(), n.get_mpz_t(), modulus.get_mpz_t());
    // The remainder is not negative here, so n ends in (-modulus/2, modulus/2]: modulo 7, 5
    // becomes -2 and 3 stays.
    if (2 * n > modulus) n -= modulus;
  };
  shrink(p.constant);
  for (Summand& summand : p.summands) shrink(summand.coefficient);
  std::erase_if(p.summands, [](const Summand& summand) { return summand.coefficient == 0; });
}

}  // namespace

void Congruences::add(Integer modulus, Polynomial multiple) {
  reduce(multiple, modulus);
  if (multiple.is_constant()) return;
  // The division is exact for the constant too, because the constraint holds in the model: 6 | -2x
  // + 2 becomes 3 | -x + 1, which the inverse below turns into 3 | x - 1.
  const Integer common = gcd(modulus, content(multiple.summands));
  modulus /= common;
  multiple.constant /= common;
  for (Summand& summand : multiple.summands) summand.coefficient /= common;
  // A leading coefficient of 1 makes the multiples of one constraint meet.
  const Integer& leading = multiple.summands[0].coefficient;
  if (Integer inverse; mpz_invert(inverse.get_mpz_t(), leading.get_mpz_t(), modulus.get_mpz_t())) {
    multiple = multiple * inverse;
    reduce(multiple, modulus);
  }
  constants_.emplace(std::pair(std::move(modulus), std::move(multiple.summands)),
                     multiple.constant);
}

Congruence Congruences::take(Term x) {
  std::vector<Congruence> taken;
  std::erase_if(constants_, [&](const auto& entry) {
    const auto& [modulus, form] = entry.first;
    if (std::ranges::count(form, x, &Summand::monomial) == 0) return false;
    auto coefficients = Polynomial(form, entry.second).coefficients_in(x);
    taken.push_back({modulus, coefficients[1].constant, std::move(coefficients[0])});
    return true;
  });
  // The default has modulus 1, which divides everything, so it restricts nothing.
  if (taken.empty()) return {};
  // Merging waits until the erasure is over, because merge() inserts into constants_.
  for (size_t i = 1; i < taken.size(); ++i) taken[0] = merge(taken[0], taken[i]);
  return std::move(taken[0]);
}

/// Over a common modulus the two are rows of a matrix, and a step of Euclid's algorithm, which can
/// be undone, clears x from one of them.
Congruence Congruences::merge(const Congruence& a, const Congruence& b) {
  Congruence merged;
  merged.modulus = lcm(a.modulus, b.modulus);
  const Integer scale_a = merged.modulus / a.modulus;
  const Integer scale_b = merged.modulus / b.modulus;
  const Integer slope_a = a.slope * scale_a;
  const Integer slope_b = b.slope * scale_b;
  Integer p, q;
  mpz_gcdext(merged.slope.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t(), slope_a.get_mpz_t(),
             slope_b.get_mpz_t());
  const auto combined = [&](const Integer& times_a, const Integer& times_b) {
    return a.rest * Integer(times_a * scale_a) + b.rest * Integer(times_b * scale_b);
  };
  // For 4 | x + r and 6 | x + s, the modulus is 12, the slopes are 3 and 2, p = 1 and q = -1. This
  // gives 12 | x + 3r - 2s, and the next step stores 12 | 6r - 6s, which reduces to 2 | r - s.
  merged.rest = combined(p, q);
  add(merged.modulus, combined(slope_b / merged.slope, -slope_a / merged.slope));
  return merged;
}

Term Congruences::any_variable(const Elimination& elimination) const {
  for (const auto& [key, constant] : constants_)
    for (const Summand& summand : key.second)
      if (elimination.is_eliminated(summand.monomial)) return summand.monomial;
  return {};
}

Terms Congruences::to_literals() const {
  Terms literals;
  for (const auto& [key, constant] : constants_)
    literals.push_back(
        mk_divides(mk_number(key.first), Polynomial(key.second, constant).to_term()));
  return literals;
}

}  // namespace norvi::linear
