// Which of Z3's procedures to try on which theories.
#pragma once

#include <optional>
#include <vector>

#include "engines/z3/solver.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Methods take turns, with a budget that grows at each round, until one of them answers.
struct Portfolio {
  std::vector<Method> methods;
  /// If unlimited, a method runs only when those before it have given up.
  unsigned first_budget = Z3Solver::kUnlimited;
  /// Tried once, before the others, at an engine's first check if that assumes nothing and the
  /// problem is large: at least a hundred unknowns, and no term that lowering had to define, such
  /// as a name for a deep one or the result of a division by an unknown. The whole problem is
  /// known then, and simplifying it as a whole pays for itself.
  std::optional<Method> simplifying = std::nullopt;
};

/// Whether every number may be lowered as a real.
constexpr bool is_integer_free(Features features) {
  return (features & (kIntegers | kFunctions | kTuples)) == 0;
}

Portfolio portfolio_for(Features features);

}  // namespace norvi
