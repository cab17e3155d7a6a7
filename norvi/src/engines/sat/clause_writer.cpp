/*
 * Hands wires to the solver as clauses. Both forms of requirement end in require_any, which asks
 * literal for each wire's variable; literal in turn defines whatever gates beneath it have none
 * yet, inputs first. variables_ maps gate numbers to solver variables, with 0 for none, and may
 * lag behind the circuit until literal next grows it.
 */
#include "engines/sat/clause_writer.hpp"

#include <cstdlib>
#include <unordered_set>

namespace norvi {

using Op = Circuit::Op;

ClauseWriter::ClauseWriter(const Circuit& circuit, CaDiCaL::Solver& solver)
    : circuit_(circuit), solver_(solver) {
  // The constant takes the first variable, and this unit clause fixes it to true, so kLow needs no
  // special case.
  write({literal(kHigh)});
}

// The conjunctions and disjunctions at the top of an assertion need no variables of their own.
void ClauseWriter::require(Wire root, Wire guard) {
  Wires pending{root};
  std::unordered_set<Wire> seen;
  while (!pending.empty()) {
    const Wire wire = pending.back();
    pending.pop_back();
    if (!seen.insert(wire).second) continue;
    const std::span<const Wire> inputs = circuit_.inputs(std::abs(wire));
    // Only an And without a variable is taken apart. For And(2, -And(3, 4)) under guard g, the
    // clauses are (2 or -g) and (-3 or -4 or -g).
    if (existing_literal(wire) != 0 || circuit_.op(std::abs(wire)) != Op::And) {
      require_any({wire}, guard);
    } else if (wire > 0) {
      pending.insert(pending.end(), inputs.rbegin(), inputs.rend());
    } else {
      Wires negations;
      for (Wire input : inputs) negations.push_back(-input);
      require_any(std::move(negations), guard);
    }
  }
}

void ClauseWriter::require_any(Wires wires, Wire guard) {
  if (guard != kHigh) wires.push_back(-guard);
  // All literals come first because literal may write clauses of its own, which would otherwise
  // land in the middle of this one.
  for (Wire& wire : wires) wire = literal(wire);
  for (int literal : wires) solver_.add(literal);
  solver_.add(0);
}

int ClauseWriter::literal(Wire wire) {
  if (const int known = existing_literal(wire)) return known;
  variables_.resize(circuit_.size());
  Wires stack{std::abs(wire)};
  while (!stack.empty()) {
    const Wire gate = stack.back();
    const size_t depth = stack.size();
    for (Wire input : circuit_.inputs(gate))
      if (variables_[std::abs(input)] == 0) stack.push_back(std::abs(input));
    if (stack.size() > depth) continue;
    stack.pop_back();
    // A gate shared by several others can be on the stack more than once; only its first turn
    // defines it.
    if (variables_[gate] == 0) define(gate);
  }
  return existing_literal(wire);
}

int ClauseWriter::existing_literal(Wire wire) const {
  const size_t gate = std::abs(wire);
  const int variable = gate < variables_.size() ? variables_[gate] : 0;
  return wire < 0 ? -variable : variable;
}

void ClauseWriter::define(Wire gate) {
  const int out = variables_[gate] = ++num_variables_;
  const std::span<const Wire> inputs = circuit_.inputs(gate);
  const auto in = [&](size_t i) { return existing_literal(inputs[i]); };
  const Op op = circuit_.op(gate);
  if (op == Op::And) {
    for (size_t i = 0; i < inputs.size(); ++i) write({-out, in(i)});
    for (size_t i = 0; i < inputs.size(); ++i) solver_.add(-in(i));
    write({out});
    return;
  }
  // The clauses of the other gates come in pairs, each the mirror image of the other.
  for (int s : {1, -1}) {
    if (op == Op::Xor) {
      write({-s * out, s * in(0), in(1)});
      write({-s * out, -s * in(0), -in(1)});
    } else if (op == Op::Ite) {
      write({-s * out, -in(0), s * in(1)});
      write({-s * out, in(0), s * in(2)});
      // Implied by the two clauses before it, but lets the output follow from equal branches while
      // the condition is still open.
      write({-s * out, s * in(1), s * in(2)});
    } else if (op == Op::Majority) {
      for (size_t i = 0; i < 3; ++i) write({-s * out, s * in(i), s * in((i + 1) % 3)});
    }
  }
}

void ClauseWriter::write(std::initializer_list<int> clause) {
  for (int literal : clause) solver_.add(literal);
  solver_.add(0);
}

}  // namespace norvi
