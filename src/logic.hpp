// The theory in which a script is solved, which decides how models are generalized.
#pragma once

namespace qe {

enum class Logic { LIA, NIA, LRA, NRA, BV };

}  // namespace qe
