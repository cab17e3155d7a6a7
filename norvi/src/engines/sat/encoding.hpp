// The road from terms to a solver's clauses, which checks and the DIMACS export share.
#pragma once

#include <cadical.hpp>

#include "engines/sat/bit_blaster.hpp"
#include "engines/sat/circuit.hpp"
#include "engines/sat/clause_writer.hpp"

namespace norvi {

struct Encoding {
  /// CaDiCaL takes options only before its first clause.
  struct Solver : CaDiCaL::Solver {
    Solver() {
      set("quiet", 1);
      // Callers refute one model after another, and small values make the best counter-examples:
      // they are corner cases, and they leave little of a multiplier. So always decide on zero.
      set("phase", 0);
      set("forcephase", 1);
      set("lucky", 0);
    }
  };

  /// In the solver's model. An input that no clause mentions is low.
  bool is_high(Wire input) {
    const int variable = clauses.existing_literal(input);
    return variable != 0 && solver.val(variable) > 0;
  }

  Solver solver;
  Circuit circuit;
  BitBlaster blaster{circuit};
  ClauseWriter clauses{circuit, solver};
};

inline smt_status_t status_of(int cadical_result, smt_status_t undecided) {
  return cadical_result == 10 ? STATUS_SAT : cadical_result == 20 ? STATUS_UNSAT : undecided;
}

}  // namespace norvi
