// Why a valuation does not extend to a model of the assertions, said of a region around it.
//
// "Not these values" would be true, but a search that learns one point at a time never ends. So we
// grow a cube of literals that hold at the valuation: while the assertions have a model inside the
// cube, its projection on the support is a region they can reach, and the literals that separate
// the valuation from that region join the cube. The interpolant negates what the last check used.
#pragma once

#include "contexts/config.hpp"
#include "engines/adaptive_engine.hpp"

namespace norvi {

/// Whether a search that learns one projection at a time is sure to end.
constexpr bool has_finite_projections(Features features) {
  return !(features & (kIntegers | kDivisions | kFunctions | kTuples | kSorts));
}

/// After the engine's assertions have refuted the valuation, for the reasons given.
Term model_interpolant(AdaptiveEngine& engine, std::span<const Assumption> valuation,
                       std::span<const Culprit> culprits, const Parameters& parameters);

}  // namespace norvi
