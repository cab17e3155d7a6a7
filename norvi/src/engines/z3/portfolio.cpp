#include "engines/z3/portfolio.hpp"

namespace norvi {
namespace {

Method core() { return {}; }

/// The core with its older arithmetic, which fails on other problems than the newer one does.
Method older_core() { return {.numbers = {{"arith.solver", 2}}}; }

Method nlsat() { return {.tactics = {"qfnra-nlsat"}}; }

/// The order of the variables decides between milliseconds and hours.
Method shuffled_nlsat(unsigned seed) {
  return {.tactics = {"qfnra-nlsat"},
          .numbers = {{"seed", seed}},
          .switches = {{"shuffle_vars", true}}};
}

}  // namespace

Portfolio portfolio_for(Features features) {
  if (!(features & kNonLinear))
    return {{core(), older_core()}, features & kIntegers ? 300'000 : Z3Solver::kUnlimited};
  if (features & (kFunctions | kTuples | kSorts | kBitVectors))
    return {{core(), older_core()}, 100'000};
  if (features & kIntegers) return {{core(), older_core(), nlsat()}, 50'000};
  // The newer core is left out: on hard polynomials it overruns any budget.
  return {{nlsat(), shuffled_nlsat(1), older_core(), shuffled_nlsat(2)}, 50'000};
}

}  // namespace norvi
