// Real algebraic numbers to and from the records in which callers hold them.
#pragma once

#include <norvi.h>

#include "numbers/real.hpp"

namespace norvi {

/// Fails unless the record stands for exactly one number.
Real real_of(const lp_algebraic_number_t& record);

/// The record is zero-filled or holds a number, which is replaced.
void store(const Real& number, lp_algebraic_number_t* record);

}  // namespace norvi
