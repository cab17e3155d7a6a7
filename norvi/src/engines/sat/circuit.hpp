// Structurally hashed gates. Making a gate writes no clause: only the gates that something
// asserted or assumed depends on ever reach the solver.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace norvi {

/// A gate's number, negative for its negation.
using Wire = int;
using Wires = std::vector<Wire>;

inline constexpr Wire kHigh = 1;
inline constexpr Wire kLow = -1;

class Circuit {
 public:
  enum class Op : uint8_t { Input, And, Xor, Ite, Majority };

  Circuit();

  Wire input();
  Wire and_(Wires inputs);
  Wire and_(Wire a, Wire b);
  Wire or_(Wires inputs);
  Wire or_(Wire a, Wire b) { return -and_(-a, -b); }
  Wire xor_(Wire a, Wire b);
  Wire ite(Wire condition, Wire a, Wire b);
  Wire majority(Wire a, Wire b, Wire c);

  /// One more than the highest gate number.
  size_t size() const { return gates_.size(); }
  Op op(Wire gate) const { return gates_[gate].op; }
  /// Valid until the next gate is made.
  std::span<const Wire> inputs(Wire gate) const {
    return {inputs_.data() + gates_[gate].first_input, gates_[gate].arity};
  }

 private:
  struct Gate {
    Op op = Op::Input;
    uint32_t arity = 0;
    size_t first_input = 0;
  };

  Wire intern(Op op, std::span<const Wire> inputs);
  Wire& slot(Op op, std::span<const Wire> inputs);
  void rehash();

  std::vector<Gate> gates_;
  Wires inputs_;
  Wires slots_;
};

}  // namespace norvi
