// Arithmetic, functions, tuples and sorts, lowered to Z3. It never sees a quantifier.
#pragma once

#include <memory>

#include "engines/engine.hpp"

namespace norvi {

/// The features that decide how a Z3 engine is set up: it serves as long as none of them is new.
inline constexpr Features kZ3Theories =
    kIntegers | kNonLinear | kFunctions | kTuples | kSorts | kBitVectors;

std::unique_ptr<Engine> make_z3_engine(Features features);

}  // namespace norvi
