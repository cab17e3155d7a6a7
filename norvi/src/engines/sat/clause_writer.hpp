// Tseitin's encoding, on demand: a gate gets a variable and its clauses when first needed.
#pragma once

#include <cadical.hpp>
#include <initializer_list>
#include <vector>

#include "engines/sat/circuit.hpp"

namespace norvi {

class ClauseWriter {
 public:
  ClauseWriter(const Circuit& circuit, CaDiCaL::Solver& solver);

  /// Makes the wire true wherever the guard is.
  void require(Wire wire, Wire guard = kHigh);
  /// The same by a clause on the wire's own variable, so that the clauses of its gate serve every
  /// later requirement of it too.
  void require_gate(Wire wire, Wire guard) { require_any({wire}, guard); }

  /// The solver's literal for the wire, after writing all that it depends on.
  int literal(Wire wire);
  /// 0 if nothing has needed the wire yet.
  int existing_literal(Wire wire) const;

  int num_variables() const { return num_variables_; }

 private:
  void require_any(Wires wires, Wire guard);
  void define(Wire gate);
  void write(std::initializer_list<int> clause);

  const Circuit& circuit_;
  CaDiCaL::Solver& solver_;
  std::vector<int> variables_;
  int num_variables_ = 0;
};

}  // namespace norvi
