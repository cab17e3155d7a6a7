// Booleans and bit-vectors, turned into gates and handed to CaDiCaL.
#pragma once

#include <memory>

#include "engines/engine.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// Whether these features leave nothing but Booleans and bit-vectors.
constexpr bool is_propositional(Features features) {
  return (features & ~(kBitVectors | kChoices)) == 0;
}

std::unique_ptr<Engine> make_sat_engine(TermSet&& conjuncts, const StopFlag& stop);

/// Writes the clauses of propositional formulas as a DIMACS file and returns STATUS_UNKNOWN; or
/// writes nothing and returns the answer, if making and simplifying the clauses decided them.
smt_status_t export_dimacs(TermSpan formulas, const char* filename, bool simplify);

}  // namespace norvi
