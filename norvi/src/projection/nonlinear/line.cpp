/*
 * Isolates the roots of each polynomial along x, then compares them to find the nearest one on
 * either side of the sample. Where two are equally near, the simpler polynomial wins. Sections are
 * found by sign alone, before any roots are isolated.
 */
#include "projection/nonlinear/line.hpp"

#include <algorithm>

namespace norvi::nonlinear {

Crossings::Crossings(const Polynomial& p, Variable x, const Sample& sample)
    : polynomial(trimmed(p, x, sample)), roots(sample.roots(polynomial, x)) {
  // Roots 1, 3, 5 with the sample at 3 give below = 1 and on_sample = true, so the neighbours are
  // 1 and 5.
  below = std::ranges::lower_bound(roots, sample[x]) - roots.begin();
  on_sample = below < roots.size() && roots[below] == sample[x];
}

Bounds nearest_roots(std::span<const Crossings> all, Variable x) {
  const auto wins = [&](size_t i, size_t rival, std::strong_ordering distance) {
    return distance < 0 ||
           (distance == 0 && is_simpler(all[i].polynomial, all[rival].polynomial, x));
  };
  Bounds bounds;
  auto& [lower, upper] = bounds;
  for (size_t i = 0; i < all.size(); ++i) {
    // The operands are swapped on this side, because below the sample the greater root is the
    // nearer.
    if (all[i].has_root_below() &&
        (!lower || wins(i, *lower, all[*lower].root_below() <=> all[i].root_below())))
      lower = i;
    if (all[i].has_root_above() &&
        (!upper || wins(i, *upper, all[i].root_above() <=> all[*upper].root_above())))
      upper = i;
  }
  return bounds;
}

std::optional<size_t> find_section(std::span<const Invariant> invariants, Variable x,
                                   const Sample& sample) {
  std::optional<size_t> best;
  for (size_t i = 0; i < invariants.size(); ++i) {
    const Polynomial& p = invariants[i].polynomial;
    // One that trims to zero vanishes along the whole line, so it isolates no point.
    if (sample.sign(p) != 0 || trimmed(p, x, sample).is_zero()) continue;
    if (!best || is_simpler(p, invariants[*best].polynomial, x)) best = i;
  }
  return best;
}

}  // namespace norvi::nonlinear
