// Z3 4.8.12 refutes some satisfiable formulas over the reals, x^2 = 2, y^2 = 2, x + y > 0 among
// them: where a resultant vanishes, it takes what holds at one zero to hold at the others. So each
// of its refutations is put to a slower procedure of our own, for a bounded time.
#pragma once

#include <memory>

#include "engines/engine.hpp"

namespace norvi {

/// For formulas over Booleans and reals only.
std::unique_ptr<Engine> audited(std::unique_ptr<Engine> engine, const StopFlag& stop);

}  // namespace norvi
