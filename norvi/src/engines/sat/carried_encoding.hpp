// The encoding of an engine that leaves after a check or two (circuit, blaster and solver) is
// carried to the next one that repeats most of what it asserted, which then finds most of its gates
// blasted and their clauses written. What an engine asserts holds under a wire of its own, which
// is made false when it leaves: the clauses of a gate hold whatever its inputs are, so nothing
// else of that engine stays in force.
//
// A conjunct that two engines in a row assert is held for good, so that the solver propagates it
// once rather than under every engine's wire. An encoding is carried only to an engine that
// asserts all it holds. An engine that repeats little of what the last one asserted gets an
// encoding of its own, unguarded, in which the solver can simplify with all it asserts.
#pragma once

#include <memory>

#include "engines/sat/encoding.hpp"
#include "terms/term_map.hpp"

namespace norvi {

struct CarriedEncoding {
  std::unique_ptr<Encoding> encoding;
  /// kHigh if the encoding leaves with the engine: what it asserts then holds unguarded, which lets
  /// the solver simplify with it.
  Wire guard = kHigh;
  /// Conjuncts that the encoding holds for good, which the engine need not write again.
  TermSet held;
};

/// For an engine that asserts these conjuncts at level 0: the last encoding carried, if the engine
/// repeats the last one and asserts all the encoding holds, or a new one.
CarriedEncoding take_encoding(const TermSet& conjuncts);

/// By an engine that leaves after `checks` checks of formulas that have `terms` subterms in all.
void carry_encoding(CarriedEncoding carried, size_t checks, size_t terms, TermSet conjuncts);

}  // namespace norvi
