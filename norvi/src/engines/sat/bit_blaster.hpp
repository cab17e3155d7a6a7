// From Boolean and bit-vector terms to gates. It knows nothing of clauses or of the solver.
#pragma once

#include "engines/sat/circuit.hpp"
#include "terms/term.hpp"
#include "terms/term_map.hpp"

namespace norvi {

class BitBlaster {
 public:
  explicit BitBlaster(Circuit& circuit) : circuit_(circuit) {}

  /// One wire for a formula that is not a negation; one for each bit of a bit-vector.
  const Wires& wires(Term t);
  Wire wire(Term formula);

  /// Makes an atom of another theory an input, so that no formula is followed into it.
  Wire abstract(Term atom) { return wires_.emplace(atom, Wires{circuit_.input()})[0]; }

  /// The uninterpreted terms met so far.
  const Terms& unknowns() const { return unknowns_; }
  /// The number of terms blasted so far.
  size_t size() const { return wires_.size(); }

 private:
  Wire blast_formula(Term t);
  Wires blast_word(Term t);
  Wires blast_sum(Term t);
  Wires blast_product(Term t);
  Wire blast_distinct(Term t);
  Wires fresh_inputs(Term t);

  const Wires& known(Term t) const { return wires_.at(t); }
  Wire known_wire(Term formula) const;
  Wires known_wires(TermSpan formulas) const;

  Circuit& circuit_;
  TermMap<Wires> wires_;
  Terms unknowns_;
};

}  // namespace norvi
