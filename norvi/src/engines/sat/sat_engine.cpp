#include "engines/sat/sat_engine.hpp"

#include <algorithm>

#include "engines/carried.hpp"
#include "engines/sat/carried_encoding.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

// What a level asserts is guarded by a wire that every check assumes until the level is popped.
class SatEngine final : public Engine, CaDiCaL::Terminator {
 public:
  SatEngine(TermSet&& conjuncts, const StopFlag& stop)
      : carried_(take_encoding(conjuncts)),
        e_(*carried_.encoding),
        stop_(stop),
        conjuncts_(std::move(conjuncts)) {
    e_.solver.connect_terminator(this);
  }

  ~SatEngine() override {
    e_.solver.disconnect_terminator();
    for (int literal : frozen_) e_.solver.melt(literal);
    carry_encoding(std::move(carried_), checks_, met_.size(), std::move(conjuncts_));
  }

  void add(Term formula) override {
    meet(formula);
    if (!guards_.empty()) return e_.clauses.require(e_.blaster.wire(formula), guards_.back());
    const Terms conjuncts = conjuncts_of(formula);
    for (Term conjunct : conjuncts) conjuncts_.insert(conjunct);
    if (carried_.guard == kHigh) return e_.clauses.require(e_.blaster.wire(formula));
    // The next engine asserts much the same, so each conjunct gets a gate whose clauses stay.
    for (Term conjunct : conjuncts)
      if (!carried_.held.contains(conjunct))
        e_.clauses.require_gate(e_.blaster.wire(conjunct), carried_.guard);
  }

  void push() override { guards_.push_back(e_.circuit.input()); }

  void pop() override {
    e_.clauses.require(-guards_.back());
    guards_.pop_back();
  }

  /// Every check is full: brief ones come from the search for a model interpolant, which bits never
  /// need, since their failed assumptions are the interpolant.
  smt_status_t check(std::span<const Assumption> assumptions, Effort) override {
    ++checks_;
    assumed_.clear();
    for (const Assumption& assumption : assumptions) assumed_.push_back(literals_of(assumption));
    std::vector<int> guards;
    if (carried_.guard != kHigh) guards.push_back(e_.clauses.literal(carried_.guard));
    for (Wire guard : guards_) guards.push_back(e_.clauses.literal(guard));
    // The solver keeps assumptions until its next search, so none is made for a check that stops.
    if (stop_) return STATUS_INTERRUPTED;
    assume(guards);
    for (const std::vector<int>& literals : assumed_) assume(literals);
    return status_of(e_.solver.solve(), STATUS_INTERRUPTED);
  }

  Model model() override {
    std::ranges::sort(unknowns_);
    Model model;
    for (Term t : unknowns_) model.set(t, value_of(t));
    return model;
  }

  std::vector<Culprit> culprits() override {
    std::vector<Culprit> culprits;
    for (size_t i = 0; i < assumed_.size(); ++i) {
      std::vector<uint32_t> bits;
      for (uint32_t bit = 0; bit < assumed_[i].size(); ++bit)
        if (e_.solver.failed(assumed_[i][bit])) bits.push_back(bit);
      if (bits.empty()) continue;
      if (bits.size() == assumed_[i].size()) bits.clear();
      culprits.push_back({i, std::move(bits)});
    }
    return culprits;
  }

 private:
  bool terminate() override { return stop_; }

  /// A model gives the unknowns of this engine's formulas only, since the encoding may hold those
  /// of earlier engines too.
  void meet(Term t) {
    walk_pre_order(TermSpan(&t, 1), met_, [&](Term s) {
      if (s.is_unknown()) unknowns_.push_back(s);
      return true;
    });
  }

  std::vector<int> literals_of(const Assumption& assumption) {
    const auto& [term, value] = assumption;
    meet(term);
    if (term.type().is_bool())
      return {e_.clauses.literal(e_.blaster.wire(term.negated_if(!value.boolean())))};
    std::vector<int> literals = e_.blaster.wires(term);
    for (uint32_t i = 0; i < literals.size(); ++i)
      literals[i] = e_.clauses.literal(value.bitvector().bit(i) ? literals[i] : -literals[i]);
    return literals;
  }

  // What is assumed once is likely to be assumed again, and restoring an eliminated variable is
  // slow.
  void assume(const std::vector<int>& literals) {
    for (int literal : literals) {
      if (!e_.solver.frozen(literal)) {
        e_.solver.freeze(literal);
        frozen_.push_back(literal);
      }
      e_.solver.assume(literal);
    }
  }

  Term value_of(Term t) {
    const Wires& inputs = e_.blaster.wires(t);
    const auto is_set = [&](uint32_t i) { return e_.is_high(inputs[i]); };
    return t.type().is_bool() ? mk_bool(is_set(0))
                              : mk_bv_constant(BitVector::from_bits(t.width(), is_set));
  }

  CarriedEncoding carried_;
  Encoding& e_;
  const StopFlag& stop_;
  /// Of level 0, as the engine was made and as it grew after, which the next engine to take the
  /// encoding is measured against.
  TermSet conjuncts_;
  Wires guards_;
  std::vector<std::vector<int>> assumed_;
  size_t checks_ = 0;
  /// The subterms of what this engine was given, and the unknowns among them.
  TermSet met_;
  Terms unknowns_;
  /// By this engine, which the next one to use the encoding may not need frozen.
  std::vector<int> frozen_;
};

}  // namespace

std::unique_ptr<Engine> make_sat_engine(TermSet&& conjuncts, const StopFlag& stop) {
  return std::make_unique<SatEngine>(std::move(conjuncts), stop);
}

}  // namespace norvi
