// A complete decision procedure for polynomial constraints over the reals: cylindrical algebraic
// coverings, after Abraham, Davenport, England and Kremer, with a SAT solver for the Boolean part.
//
// Variables take values one after another. A value that fails is widened to a stretch of values
// that fail for the same reason; once the stretches cover the line, their projection is the reason
// why the previous variable's value fails.
#pragma once

#include <cstdint>

#include "base/stop.hpp"
#include "models/model.hpp"

namespace norvi::nonlinear {
class AlgebraicMemo;
}

namespace norvi::covering {

struct Limits {
  /// Roughly in operations on monomials.
  uint64_t work = UINT64_MAX;
  /// Raised to end the search.
  const StopFlag& stop;
  /// The variables that are dearest to project get their values first, unless this is set: each
  /// order answers at once some problems that the other takes minutes over.
  bool cheapest_first = false;
};

/// Decides formulas whose atoms are polynomial, with the unknowns that `model` defines held at
/// their values. STATUS_SAT extends the model; STATUS_UNKNOWN means that a limit was met, and more
/// work may settle it. Fails on a problem that it can never decide. The memo, if given, serves
/// searches to come.
smt_status_t search(TermSpan formulas, Model& model, Limits limits,
                    nonlinear::AlgebraicMemo* memo = nullptr);

}  // namespace norvi::covering
