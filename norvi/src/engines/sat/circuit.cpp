/*
 * Makes gates in a normal form, so that equal functions often end as the same wire. Each operation
 * first folds constants, repeated and opposite inputs, then orders the inputs or pulls out signs,
 * and only then calls intern, which returns the existing gate with that operation and those inputs
 * or appends a new one. A gate's inputs lie in one stretch of inputs_; slots_ is an
 * open-addressing table of gate numbers in which 0 marks a free slot.
 */
#include "engines/sat/circuit.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <new>

namespace norvi {
namespace {

// A circuit this large would exhaust memory in the solver long before it was searched.
constexpr size_t kMaxGates = size_t{1} << 26;

/// Puts the constants first, and each wire next to its negation.
bool by_gate(Wire a, Wire b) { return std::pair(std::abs(a), a) < std::pair(std::abs(b), b); }

}  // namespace

// Gate 0 is never handed out, as it has no negation and marks free slots; gate 1 is the constant.
Circuit::Circuit() : gates_(kHigh + 1) {}

Wire Circuit::input() {
  if (gates_.size() == kMaxGates) throw std::bad_alloc();
  gates_.emplace_back();
  return gates_.size() - 1;
}

Wire Circuit::and_(Wires inputs) {
  std::erase(inputs, kHigh);
  std::ranges::sort(inputs, by_gate);
  inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
  if (inputs.empty()) return kHigh;
  const auto opposite = [](Wire a, Wire b) { return a == -b; };
  // Sorting has put a low constant first and x next to -x, so one look at neighbours finds every
  // contradiction.
  if (inputs[0] == kLow || std::ranges::adjacent_find(inputs, opposite) != inputs.end())
    return kLow;
  return inputs.size() == 1 ? inputs[0] : intern(Op::And, inputs);
}

Wire Circuit::and_(Wire a, Wire b) {
  if (by_gate(b, a)) std::swap(a, b);
  if (a == kLow || a == -b) return kLow;
  if (a == kHigh || a == b) return b;
  return intern(Op::And, std::array{a, b});
}

Wire Circuit::or_(Wires inputs) {
  for (Wire& wire : inputs) wire = -wire;
  return -and_(std::move(inputs));
}

Wire Circuit::xor_(Wire a, Wire b) {
  // Signs move to the output: xor_(-3, 5) becomes the negation of the gate over 3 and 5.
  const int sign = (a < 0) == (b < 0) ? 1 : -1;
  const Wire low = std::min(std::abs(a), std::abs(b)), high = std::max(std::abs(a), std::abs(b));
  if (low == high) return sign * kLow;
  if (low == kHigh) return sign * -high;
  return sign * intern(Op::Xor, std::array{low, high});
}

Wire Circuit::ite(Wire c, Wire a, Wire b) {
  if (c < 0) return ite(-c, b, a);
  if (c == kHigh || a == b) return a;
  if (a == kHigh || a == c) return or_(c, b);
  if (a == kLow || a == -c) return and_(-c, b);
  if (b == kHigh || b == -c) return or_(-c, a);
  if (b == kLow || b == c) return and_(c, a);
  if (a == -b) return xor_(c, b);
  // The condition and the first branch of a stored gate are positive: ite(-2, 3, -4) turns into
  // ite(2, -4, 3), then into the negation of the gate over 2, 4, -3.
  return a < 0 ? -intern(Op::Ite, std::array{c, -a, -b}) : intern(Op::Ite, std::array{c, a, b});
}

Wire Circuit::majority(Wire a, Wire b, Wire c) {
  std::array in{a, b, c};
  std::ranges::sort(in, by_gate);
  if (in[0] == in[1] || in[1] == in[2]) return in[1];
  if (in[0] == -in[1]) return in[2];
  if (in[1] == -in[2]) return in[0];
  if (in[0] == kHigh) return or_(in[1], in[2]);
  if (in[0] == kLow) return and_(in[1], in[2]);
  if (in[0] > 0) return intern(Op::Majority, in);
  // Negating all three inputs negates a majority, so the first input can be kept positive.
  return -intern(Op::Majority, std::array{-in[0], -in[1], -in[2]});
}

Wire Circuit::intern(Op op, std::span<const Wire> inputs) {
  // This must come before the slot is looked up, since rehashing replaces the table that the
  // reference points into. It also keeps free slots, without which a probe might never end.
  if (2 * gates_.size() >= slots_.size()) rehash();
  Wire& gate = slot(op, inputs);
  if (gate == 0) {
    const size_t first_input = inputs_.size();
    inputs_.insert(inputs_.end(), inputs.begin(), inputs.end());
    gate = input();
    gates_.back() = {op, static_cast<uint32_t>(inputs.size()), first_input};
  }
  return gate;
}

Wire& Circuit::slot(Op wanted, std::span<const Wire> wires) {
  uint64_t hash = static_cast<uint64_t>(wanted);
  for (Wire wire : wires) hash = (std::rotl(hash, 23) + wire) * 0x9e3779b97f4a7c15u;
  for (size_t i = hash >> 32;; ++i) {
    Wire& gate = slots_[i & (slots_.size() - 1)];
    if (gate == 0 || (op(gate) == wanted && std::ranges::equal(inputs(gate), wires))) return gate;
  }
}

void Circuit::rehash() {
  slots_ = Wires(std::bit_ceil(4 * gates_.size() + 256));
  for (size_t gate = 0; gate < gates_.size(); ++gate)
    if (op(gate) != Op::Input) slot(op(gate), inputs(gate)) = gate;
}

}  // namespace norvi
