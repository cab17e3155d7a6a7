// Arithmetic, functions, tuples and sorts, lowered to Z3. It never sees a quantifier.
#pragma once

#include <memory>

#include "engines/engine.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// The features that decide how a Z3 engine is set up: it serves as long as none of them is new.
inline constexpr Features kZ3Theories =
    kIntegers | kNonLinear | kFunctions | kTuples | kSorts | kBitVectors;

/// Linear arithmetic alone, where carrying and solving equalities ourselves and searching in a
/// private context have been measured to pay.
constexpr bool is_plain_linear(Features features) {
  return !(features & (kNonLinear | kBitVectors | kFunctions | kTuples | kSorts));
}

std::unique_ptr<Engine> make_z3_engine(Features features, TermSet&& conjuncts,
                                       const StopFlag& stop);

}  // namespace norvi
