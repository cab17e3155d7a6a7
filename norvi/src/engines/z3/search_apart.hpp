// A search of a private context, run on a thread of the library's own so that a stop ends the check
// at once. Z3 4.8.12 heeds an interrupt only between the runs of its simplex, and over the reals a
// single run can take seconds. A search that a stop has given up on goes on alone, interrupted
// until it ends, and its thread then frees everything of the private context that it was given.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/stop.hpp"
#include "engines/z3/private_context.hpp"

namespace norvi {

using SolverRef = Z3ContextRef<Z3_solver, Z3_solver_inc_ref, Z3_solver_dec_ref>;

/// All that a search holds of its private context. Destroyed, it frees the context last; an
/// assignment would free it first.
struct PrivateSearch {
  std::shared_ptr<const PrivateContext> context;
  SolverRef solver;
  /// Among them the assumptions.
  std::vector<Z3ContextAst> held;
  std::vector<Z3_ast> assumptions;
};

/// Z3's answer, or nothing if the check was stopped. The search is handed back unless it was given
/// up on, and then it is left empty. A failure inside Z3 is thrown here.
std::optional<Z3_lbool> search_apart(PrivateSearch& search, const StopFlag& stop);

}  // namespace norvi
