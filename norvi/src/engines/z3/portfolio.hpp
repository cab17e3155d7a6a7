// Which of Z3's procedures to try on which theories.
#pragma once

#include <vector>

#include "engines/z3/solver.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Methods take turns, with a budget that grows at each round, until one of them answers.
struct Portfolio {
  /// In the order of their first turns. One with tactics reads every assertion afresh at each
  /// check, so it goes after an incremental one that answers nearly every check within its first
  /// turn, unless it answers checks that the incremental one takes long over and cannot be stopped
  /// in.
  std::vector<Method> methods;
  /// If unlimited, a method runs only when those before it have given up.
  unsigned first_budget = Z3Solver::kUnlimited;
  /// Every method searches in a private context, which lets a stop end the check at once.
  bool is_private = false;
};

/// Whether every number may be lowered as a real.
constexpr bool is_integer_free(Features features) {
  return (features & (kIntegers | kFunctions | kTuples)) == 0;
}

Portfolio portfolio_for(Features features);

}  // namespace norvi
