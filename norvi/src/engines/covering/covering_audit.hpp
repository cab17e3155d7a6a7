// Z3 4.8.12 refutes some satisfiable formulas over the reals, x^2 = 2, y^2 = 2, x + y > 0 among
// them: where a resultant vanishes, it takes what holds at one zero to hold at the others. So a
// refutation by a method that may do so is put to our own search by cylindrical coverings.
#pragma once

#include "engines/audit.hpp"

namespace norvi {

/// For formulas over Booleans and numbers. Where there are integers, it decides what the formulas
/// say of real numbers, which can only confirm a refutation: an integer problem with no real
/// model has no model at all.
std::unique_ptr<Audit> covering_audit(bool over_integers, const StopFlag& stop);

}  // namespace norvi
