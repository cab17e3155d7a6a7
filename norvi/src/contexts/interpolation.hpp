// A Craig interpolant of two sets of assertions: the conjunction of the first's model interpolants
// against successive models of the second.
#pragma once

#include "contexts/config.hpp"
#include "engines/adaptive_engine.hpp"

namespace norvi {

struct Interpolation {
  smt_status_t status;
  /// If satisfiable: of both.
  Model model = {};
  /// If unsatisfiable.
  Term interpolant = {};
};

/// Leaves the assertions of both as they are.
Interpolation interpolate(AdaptiveEngine& a, AdaptiveEngine& b, const Parameters& parameters);

}  // namespace norvi
