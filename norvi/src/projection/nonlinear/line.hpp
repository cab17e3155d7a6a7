// The line through the sample along one variable, and where polynomials cross it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "projection/nonlinear/invariants.hpp"

namespace norvi::nonlinear {

/// How one polynomial crosses the line.
struct Crossings {
  Crossings(const Polynomial& p, Variable x, const Sample& sample);

  bool has_root_below() const { return below > 0; }
  bool has_root_above() const { return below + on_sample < roots.size(); }
  const Real& root_below() const { return roots[below - 1]; }
  const Real& root_above() const { return roots[below + on_sample]; }

  Polynomial polynomial;  ///< trimmed
  std::vector<Real> roots;
  size_t below = 0;  ///< how many roots are less than the sample
  bool on_sample = false;
};

/// The positions of the polynomials whose roots are nearest to the sample on either side.
struct Bounds {
  std::optional<size_t> lower;
  std::optional<size_t> upper;
};

Bounds nearest_roots(std::span<const Crossings> all, Variable x);

/// The position of the simplest polynomial that has an isolated root at the sample, if any has.
std::optional<size_t> find_section(std::span<const Invariant> invariants, Variable x,
                                   const Sample& sample);

}  // namespace norvi::nonlinear
