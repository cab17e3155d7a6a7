/*
 * Finds the piece of the line around the sample and tells the invariants what preserves it. A
 * section is tried first, which spares isolating the roots of the other polynomials. Both lists
 * share positions, so the section is swapped to the front.
 */
#include "projection/nonlinear/stretch.hpp"

namespace norvi::nonlinear {

Stretch::Stretch(std::vector<Invariant> polynomials, Variable x, const Sample& sample)
    : x(x), owed(std::move(polynomials)) {
  if (const auto section = find_section(owed, x, sample)) {
    std::swap(owed[0], owed[*section]);
    crossings.emplace_back(owed[0].polynomial, x, sample);
    is_point = true;
    bounds = {0, 0};
    return;
  }
  for (const auto& [q, need] : owed) crossings.emplace_back(q, x, sample);
  bounds = nearest_roots(crossings, x);
}

void Stretch::keep(Invariants& invariants) const {
  for (size_t i = 0; i < crossings.size(); ++i)
    invariants.keep_degree(owed[i].polynomial, x, kConnected);
  if (!is_point) return keep_interval(crossings, x, invariants);
  invariants.keep_roots_apart(crossings[0].polynomial, x);
  for (size_t i = 1; i < owed.size(); ++i)
    invariants.keep_signs_at_roots(owed[i].polynomial, crossings[0].polynomial, x);
}

void keep_interval(std::span<const Crossings> all, Variable x, Invariants& invariants) {
  const auto [lower, upper] = nearest_roots(all, x);
  for (size_t i = 0; i < all.size(); ++i) {
    const Polynomial& q = all[i].polynomial;
    invariants.keep_roots_apart(q, x);
    if (i == lower) continue;
    // The upper polynomial must meet the lower even without a root below, so that the two ends
    // stay apart.
    const bool meets_lower = lower && (all[i].has_root_below() || i == upper);
    if (meets_lower) invariants.keep_signs_at_roots(q, all[*lower].polynomial, x);
    if (all[i].has_root_above() && i != upper && !(meets_lower && lower == upper))
      invariants.keep_signs_at_roots(q, all[*upper].polynomial, x);
  }
}

// Needs low < high, or the loop never ends. For 0.3 and 0.4 it tries 1/2, then 1/4, and returns
// 3/8.
Rational between(const Real& low, const Real& high) {
  Rational left = low.floor();
  Rational right = high.floor() + 1;
  for (;;) {
    Rational middle = (left + right) / 2;
    if (right - left > 1) middle = floor(middle);
    if (Real(middle) <= low)
      left = middle;
    else if (Real(middle) >= high)
      right = middle;
    else
      return middle;
  }
}

}  // namespace norvi::nonlinear
