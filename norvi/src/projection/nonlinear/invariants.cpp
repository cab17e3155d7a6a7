// The conditions on roots are those of Collins and Hong, cut down to the ones that matter at the
// sample. Unlike McCallum's they ask only for signs, so a polynomial that vanishes identically over
// the sample needs no special care.
#include "projection/nonlinear/invariants.hpp"

#include <tuple>

#include "projection/nonlinear/subresultants.hpp"

namespace norvi::nonlinear {

std::vector<Invariant> Invariants::list() const {
  std::vector<Invariant> result;
  for (const auto& [p, need] : needs_) result.push_back({p, need});
  return result;
}

std::vector<Invariant> Invariants::take(Variable x, Need at_least) {
  std::vector<Invariant> taken;
  std::erase_if(needs_, [&](const auto& entry) {
    const auto& [p, need] = entry;
    const bool is_taken = includes(need, at_least) && p.degree(x) > 0;
    if (is_taken) taken.push_back({p, need});
    return is_taken;
  });
  return taken;
}

void Invariants::keep(const Polynomial& p, Need need) {
  if (p.is_constant()) return;
  const std::vector<Factor> factors = p.factors();
  // A product stays zero as long as one factor does.
  const Polynomial* zero = nullptr;
  for (const auto& [base, exponent] : factors)
    if (sample_.sign(base) == 0 && (!zero || base.size() < zero->size())) zero = &base;
  if (zero) {
    needs_[*zero] = needs_[*zero] | need | kSign;
    return;
  }
  for (const auto& [base, exponent] : factors) {
    const bool may_flip = exponent % 2 == 0 && need != kConnected;
    const Need own = may_flip ? Need(need & kNonZero) : need;
    if (own != kNothing) needs_[base] = needs_[base] | own;
  }
}

void Invariants::keep_degree(const Polynomial& p, Variable x, Need need) {
  for (long i = p.degree(x); i >= 0; --i) {
    const Polynomial coefficient = p.coefficient(x, i);
    keep(coefficient, need);
    if (sample_.sign(coefficient) != 0) return;
  }
}

void Invariants::keep_roots_apart(const Polynomial& p, Variable x) {
  if (p.degree(x) > 1) keep_signs_at_roots(p.derivative(x), p, x);
}

void Invariants::keep_signs_at_roots(const Polynomial& q, const Polynomial& p, Variable x) {
  if (q.degree(x) < 1) return keep(q, kConnected);
  // Where the resultant does not vanish there is no common root, whatever the degree of q is there.
  const Polynomial product = resultant(p, q, x);
  if (p.degree(x) == 1 || sample_.sign(product) != 0) return keep(product, kConnected);
  keep_degree(q, x, kConnected);
  keep_gcd_degree(p, trimmed(q, x, sample_), x);
}

void Invariants::keep_gcd_degree(const Polynomial& a, const Polynomial& b, Variable x) {
  if (b.degree(x) < 1) return;
  for (const Polynomial& coefficient : principal_subresultants(a, b, x)) {
    keep(coefficient, kConnected);
    if (sample_.sign(coefficient) != 0) return;
  }
}

Polynomial trimmed(Polynomial p, Variable x, const Sample& sample) {
  while (!p.is_zero() && sample.sign(p.leading_coefficient(x)) == 0) p = p.reductum(x);
  return p;
}

bool is_simpler(const Polynomial& a, const Polynomial& b, Variable x) {
  return std::tuple(a.degree(x), a.total_degree(), a.size()) <
         std::tuple(b.degree(x), b.total_degree(), b.size());
}

}  // namespace norvi::nonlinear
