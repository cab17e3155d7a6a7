// The one library function that takes a function.
#pragma once

#include <norvi.h>

namespace Norvi2::Funptr {

using ::norvi_set_out_of_mem_callback;

}  // namespace Norvi2::Funptr
