// A script that checks after every few assertions gets a new context for each check, and each
// context asserts what the last one did and a little more. So the encoding of an engine that leaves
// after a check or two goes to the next engine that asserts most of the same, which then finds most
// of its gates blasted and their clauses written. What a tenant asserts holds under a wire of its
// own, which is made false when it leaves: the clauses of a gate hold whatever its inputs are, so
// nothing else of it stays in force.
//
// A conjunct that two tenants in a row assert becomes a fact, held for good, so that the solver
// propagates it once rather than under every tenant's wire. An encoding goes only to a tenant that
// asserts all its facts. A tenant that asserts little of what the last one did gets an encoding of
// its own, unguarded, in which the solver can simplify with all it asserts.
#pragma once

#include <memory>

#include "engines/sat/encoding.hpp"
#include "terms/term_map.hpp"

namespace norvi {

struct Tenancy {
  std::unique_ptr<Encoding> encoding;
  /// kHigh if the encoding leaves with the engine: what it asserts then holds unguarded, which lets
  /// the solver simplify with it.
  Wire guard = kHigh;
  /// Conjuncts that the encoding holds for good, which the tenant need not write again.
  TermSet facts;
};

/// For a tenant whose first check comes with these conjuncts asserted: the last encoding handed
/// back, if the tenant follows its last one and asserts its facts, or a new one.
Tenancy lease_encoding(const TermSet& conjuncts);

/// After `checks` checks of formulas that have `terms` subterms in all.
void hand_back(Tenancy tenancy, size_t checks, size_t terms, TermSet conjuncts);

}  // namespace norvi
