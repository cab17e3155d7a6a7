// The subresultant remainder sequence of Collins and Brown, whose scaling factors are the
// principal coefficients.
#include "projection/nonlinear/subresultants.hpp"

#include <algorithm>
#include <utility>

namespace norvi::nonlinear {

Polynomial pseudo_remainder(Polynomial a, const Polynomial& b, Variable x) {
  const long degree = b.degree(x);
  const Polynomial lead = b.leading_coefficient(x);
  // Each step cancels x^i and scales by the lead even if that coefficient is zero, which fixes the
  // total power. For x^2 by 2x + 1 it gives -x, then 1.
  for (long i = a.degree(x); i >= degree; --i)
    a = lead * a - a.coefficient(x, i).shifted(x, i - degree) * b;
  return a;
}

std::vector<Polynomial> principal_subresultants(Polynomial a, Polynomial b, Variable x) {
  if (a.degree(x) < b.degree(x)) std::swap(a, b);
  std::vector<Polynomial> result;
  Polynomial lead(a.ring(), 1);
  Polynomial principal = lead;
  while (!b.is_zero()) {
    const long gap = a.degree(x) - b.degree(x);
    Polynomial next = pseudo_remainder(a, b, x) / (lead * principal.power(gap));
    a = std::exchange(b, std::move(next));
    lead = a.leading_coefficient(x);
    // Equal degrees can occur only in the first round and leave the principal at 1; the guard
    // avoids an exponent of -1.
    if (gap > 0) principal = lead.power(gap) / principal.power(gap - 1);
    result.push_back(principal);
  }
  std::ranges::reverse(result);
  return result;
}

}  // namespace norvi::nonlinear
