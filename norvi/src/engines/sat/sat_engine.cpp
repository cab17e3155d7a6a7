#include "engines/sat/sat_engine.hpp"

#include <algorithm>
#include <atomic>

#include "engines/sat/encoding.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"

namespace norvi {
namespace {

// What a level asserts is guarded by a wire that every check assumes until the level is popped.
class SatEngine final : public Engine, CaDiCaL::Terminator, Encoding {
 public:
  SatEngine() { solver.connect_terminator(this); }

  void add(Term formula) override {
    clauses.require(blaster.wire(formula), guards_.empty() ? kHigh : guards_.back());
  }

  void push() override { guards_.push_back(circuit.input()); }

  void pop() override {
    clauses.require(-guards_.back());
    guards_.pop_back();
  }

  smt_status_t check(std::span<const Assumption> assumptions) override {
    assumed_.clear();
    for (const Assumption& assumption : assumptions) assumed_.push_back(literals_of(assumption));
    std::vector<int> guards;
    for (Wire guard : guards_) guards.push_back(clauses.literal(guard));
    assume(guards);
    for (const std::vector<int>& literals : assumed_) assume(literals);
    interrupted_ = false;
    return status_of(solver.solve(), STATUS_INTERRUPTED);
  }

  void interrupt() override { interrupted_ = true; }

  Model model() override {
    Terms unknowns = blaster.unknowns();
    std::ranges::sort(unknowns);
    Model model;
    for (Term t : unknowns) model.set(t, value_of(t));
    return model;
  }

  std::vector<Culprit> culprits() override {
    std::vector<Culprit> culprits;
    for (size_t i = 0; i < assumed_.size(); ++i) {
      std::vector<uint32_t> bits;
      for (uint32_t bit = 0; bit < assumed_[i].size(); ++bit)
        if (solver.failed(assumed_[i][bit])) bits.push_back(bit);
      if (bits.empty()) continue;
      if (bits.size() == assumed_[i].size()) bits.clear();
      culprits.push_back({i, std::move(bits)});
    }
    return culprits;
  }

 private:
  bool terminate() override { return interrupted_; }

  std::vector<int> literals_of(const Assumption& assumption) {
    const auto& [term, value] = assumption;
    if (term.type().is_bool())
      return {clauses.literal(blaster.wire(term.negated_if(!value.boolean())))};
    std::vector<int> literals = blaster.wires(term);
    for (uint32_t i = 0; i < literals.size(); ++i)
      literals[i] = clauses.literal(value.bitvector().bit(i) ? literals[i] : -literals[i]);
    return literals;
  }

  // What is assumed once is likely to be assumed again, and restoring an eliminated variable is
  // slow.
  void assume(const std::vector<int>& literals) {
    for (int literal : literals) {
      if (!solver.frozen(literal)) solver.freeze(literal);
      solver.assume(literal);
    }
  }

  Term value_of(Term t) {
    const Wires& inputs = blaster.wires(t);
    const auto is_set = [&](uint32_t i) { return is_high(inputs[i]); };
    return t.type().is_bool() ? mk_bool(is_set(0))
                              : mk_bv_constant(BitVector::from_bits(t.width(), is_set));
  }

  Wires guards_;
  std::vector<std::vector<int>> assumed_;
  std::atomic<bool> interrupted_ = false;
};

}  // namespace

std::unique_ptr<Engine> make_sat_engine() { return std::make_unique<SatEngine>(); }

}  // namespace norvi
