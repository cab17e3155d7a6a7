// Runs a script. Its assertions never enter a context as they are: they wait here, and each
// check-sat plays a new game on them.
#pragma once

#include <string>
#include <vector>

#include "qe/solver_state.hpp"

namespace qe::Solver {

Ext::Config::t set_config(bool mcsat);

// Returns the final state of each check-sat, newest first. Only the newest still has its contexts.
std::vector<SolverState> treat(const std::string& file);

}  // namespace qe::Solver
