// The textbook circuits for arithmetic on words, least significant wire first. Each output is a
// function of the inputs, so fixing the inputs fixes every gate by propagation alone.
#pragma once

#include "engines/sat/circuit.hpp"

namespace norvi::word {

Wires complement(Wires a);
Wires choose(Circuit& c, Wire condition, Wires a, const Wires& b);
Wire equal(Circuit& c, const Wires& a, const Wires& b);
Wire at_least(Circuit& c, const Wires& a, const Wires& b);
Wire signed_at_least(Circuit& c, Wires a, Wires b);

Wires add(Circuit& c, Wires a, const Wires& b, Wire carry = kLow);
Wires multiply(Circuit& c, const Wires& a, const Wires& b);

Wires udiv(Circuit& c, const Wires& a, const Wires& b);
Wires urem(Circuit& c, const Wires& a, const Wires& b);
Wires sdiv(Circuit& c, const Wires& a, const Wires& b);
Wires srem(Circuit& c, const Wires& a, const Wires& b);
Wires smod(Circuit& c, const Wires& a, const Wires& b);

Wires shl(Circuit& c, const Wires& a, const Wires& amount);
Wires lshr(Circuit& c, const Wires& a, const Wires& amount);
Wires ashr(Circuit& c, const Wires& a, const Wires& amount);

}  // namespace norvi::word
