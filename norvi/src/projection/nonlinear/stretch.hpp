// The piece of a line around the sample on which some polynomials keep their signs: a root of one
// of them, or the open interval between the nearest roots.
#pragma once

#include <vector>

#include "projection/nonlinear/line.hpp"

namespace norvi::nonlinear {

struct Stretch {
  Stretch(std::vector<Invariant> polynomials, Variable x, const Sample& sample);

  /// Makes the stretch persist, between the same roots, wherever the invariants hold.
  void keep(Invariants& invariants) const;

  Variable x;
  std::vector<Invariant> owed;
  /// Of each of those; for a point, only of the first, which has the root.
  std::vector<Crossings> crossings;
  bool is_point = false;
  /// Positions in both lists. Those of a point are the same.
  Bounds bounds;
};

/// Keeps every root out of the interval around the sample, and that interval open.
void keep_interval(std::span<const Crossings> all, Variable x, Invariants& invariants);

/// A short rational strictly between two numbers, which depends on nothing else.
Rational between(const Real& low, const Real& high);

}  // namespace norvi::nonlinear
