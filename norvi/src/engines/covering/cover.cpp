/*
 * Keeps the excluded stretches of one variable's line as pairs of cuts, which lie between points,
 * so open intervals and single points join without special cases. The caller alternates gap(),
 * which picks a value outside the stretches, with exclude(), which widens a failed value to a
 * stretch. When no gap is left, reason() turns the chain of covering stretches into conditions on
 * the earlier variables.
 */
#include "engines/covering/cover.hpp"

#include <algorithm>

namespace norvi::covering {

void Cover::exclude(const Reason& reason, const Sample& sample) {
  Reason own, earlier;
  for (const Invariant& blamed : reason)
    (blamed.polynomial.degree(x_) > 0 ? own : earlier).push_back(blamed);
  excluded_.push_back({{std::move(own), x_, sample}, std::move(earlier)});
  auto& [stretch, rest, from, to] = excluded_.back();
  if (stretch.is_point) {
    from = {0, sample[x_], false};
    to = {0, sample[x_], true};
    return;
  }
  // The roots that bound an open stretch are not excluded with it: between roots 1 and 2 it runs
  // from just above 1 to just below 2, and a missing bound leaves the end of the line.
  const auto [lower, upper] = stretch.bounds;
  if (lower) from = {0, stretch.crossings[*lower].root_below(), true};
  if (upper) to = {0, stretch.crossings[*upper].root_above(), false};
}

std::vector<const Cover::Excluded*> Cover::chain() const {
  std::vector<const Excluded*> links;
  for (Cut reached{-1};; reached = links.back()->to) {
    const Excluded* best = nullptr;
    for (const Excluded& next : excluded_)
      if (next.from <= reached && next.to > (best ? best->to : reached)) best = &next;
    if (!best) return links;
    links.push_back(best);
  }
}

std::optional<Real> Cover::gap() const {
  const std::vector<const Excluded*> links = chain();
  const Cut low = links.empty() ? Cut{-1} : links.back()->to;
  if (low.end > 0) return std::nullopt;
  Cut high{1};
  for (const Excluded& next : excluded_)
    if (next.from > low) high = std::min(high, next.from);
  if (low.end != 0) return high.end != 0 ? Real() : Rational(high.value.floor() - 1);
  if (high.end != 0) return Rational(low.value.floor() + 1);
  // Equal values mean that just one point is free: after the stretches (1, 2) and (2, 3) the cuts
  // are just below and just above 2, so 2 is next.
  return low.value == high.value ? low.value : nonlinear::between(low.value, high.value);
}

// Each stretch must persist, and go on reaching its neighbour.
Reason Cover::reason(const Sample& sample) const {
  Invariants invariants(sample);
  const nonlinear::Polynomial* previous_end = nullptr;
  for (const Excluded* link : chain()) {
    for (const auto& [p, need] : link->earlier) invariants.keep(p, need);
    link->stretch.keep(invariants);
    const auto& crossings = link->stretch.crossings;
    const auto [lower, upper] = link->stretch.bounds;
    // A link after the first starts above the lower end of the line, or chain() would have taken
    // it sooner.
    if (previous_end && *previous_end != crossings[*lower].polynomial)
      invariants.keep_signs_at_roots(crossings[*lower].polynomial, *previous_end, x_);
    previous_end = upper ? &crossings[*upper].polynomial : nullptr;
  }
  return invariants.list();
}

}  // namespace norvi::covering
