// The settings of a run. Only the command line writes them.
#pragma once

#include <optional>

namespace qe::Command_options {

enum class Engine { MCSAT, CDCLT };

// How many under-approximations a satisfiable level offers its parent; at least 1.
inline int underapprox = 1;
inline bool bv_invert = true;
// Absent, the logic chooses.
inline std::optional<Engine> qsolver;
// The seconds after which CDCL(T) gives way to MCSAT, if positive.
inline double cdclT_mcsat = 0;

}  // namespace qe::Command_options
