// A script that checks after every few assertions gets a new context for each check, and each
// context asks about the formulas of the last one and a few more. So the encoding of an engine that
// leaves after a check or two is handed to the next engine, whose gates are then mostly blasted and
// their clauses written already. All that a tenant asserts is guarded by a wire of its own, which
// is made false when it leaves: the clauses of the gates hold whatever their inputs are, so that
// nothing else of the last tenant stays in force.
#pragma once

#include <memory>

#include "engines/sat/encoding.hpp"

namespace norvi {

struct Tenancy {
  std::unique_ptr<Encoding> encoding;
  /// kHigh if the encoding goes with the engine: its assertions then hold unguarded, which lets the
  /// solver simplify with them.
  Wire guard;
};

/// The last encoding handed back, if it is still good, or a new one.
Tenancy lease_encoding();

/// After `checks` checks of formulas that have `terms` subterms in all.
void hand_back(Tenancy tenancy, size_t checks, size_t terms);

}  // namespace norvi
