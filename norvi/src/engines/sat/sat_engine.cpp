#include "engines/sat/sat_engine.hpp"

#include <algorithm>
#include <atomic>

#include "engines/sat/tenancy.hpp"
#include "engines/succession.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

// What a level asserts is guarded by a wire that every check assumes until the level is popped.
// Nothing is written before the first check, which chooses the encoding by what level 0 asserts.
class SatEngine final : public Engine, CaDiCaL::Terminator {
 public:
  ~SatEngine() override {
    if (!e_) return;
    e_->solver.disconnect_terminator();
    for (int literal : frozen_) e_->solver.melt(literal);
    hand_back(std::move(tenancy_), checks_, met_.size(), std::move(conjuncts_));
  }

  void add(Term formula) override {
    meet(formula);
    if (e_ ? guards_.empty() : pending_.size() == 1)
      for (Term conjunct : conjuncts_of(formula)) conjuncts_.insert(conjunct);
    if (!e_) return pending_.back().push_back(formula);
    write(formula);
  }

  void push() override {
    if (e_) return guards_.push_back(e_->circuit.input());
    pending_.emplace_back();
  }

  void pop() override {
    if (!e_) return pending_.pop_back();
    e_->clauses.require(-guards_.back());
    guards_.pop_back();
  }

  smt_status_t check(std::span<const Assumption> assumptions) override {
    if (!e_) open();
    ++checks_;
    assumed_.clear();
    for (const Assumption& assumption : assumptions) assumed_.push_back(literals_of(assumption));
    std::vector<int> guards;
    if (tenancy_.guard != kHigh) guards.push_back(e_->clauses.literal(tenancy_.guard));
    for (Wire guard : guards_) guards.push_back(e_->clauses.literal(guard));
    assume(guards);
    for (const std::vector<int>& literals : assumed_) assume(literals);
    interrupted_ = false;
    return status_of(e_->solver.solve(), STATUS_INTERRUPTED);
  }

  void interrupt() override { interrupted_ = true; }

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
        if (e_->solver.failed(assumed_[i][bit])) bits.push_back(bit);
      if (bits.empty()) continue;
      if (bits.size() == assumed_[i].size()) bits.clear();
      culprits.push_back({i, std::move(bits)});
    }
    return culprits;
  }

 private:
  bool terminate() override { return interrupted_; }

  void open() {
    tenancy_ = lease_encoding(conjuncts_);
    e_ = tenancy_.encoding.get();
    e_->solver.connect_terminator(this);
    for (size_t level = 0; level < pending_.size(); ++level) {
      if (level > 0) guards_.push_back(e_->circuit.input());
      for (Term formula : pending_[level]) write(formula);
    }
    pending_.clear();
  }

  void write(Term formula) {
    if (!guards_.empty() || tenancy_.guard == kHigh)
      return e_->clauses.require(e_->blaster.wire(formula),
                                 guards_.empty() ? kHigh : guards_.back());
    // The next tenant asserts much the same, so each conjunct gets a gate whose clauses stay.
    for (Term conjunct : conjuncts_of(formula))
      if (!tenancy_.facts.contains(conjunct))
        e_->clauses.require_gate(e_->blaster.wire(conjunct), tenancy_.guard);
  }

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
      return {e_->clauses.literal(e_->blaster.wire(term.negated_if(!value.boolean())))};
    std::vector<int> literals = e_->blaster.wires(term);
    for (uint32_t i = 0; i < literals.size(); ++i)
      literals[i] = e_->clauses.literal(value.bitvector().bit(i) ? literals[i] : -literals[i]);
    return literals;
  }

  // What is assumed once is likely to be assumed again, and restoring an eliminated variable is
  // slow.
  void assume(const std::vector<int>& literals) {
    for (int literal : literals) {
      if (!e_->solver.frozen(literal)) {
        e_->solver.freeze(literal);
        frozen_.push_back(literal);
      }
      e_->solver.assume(literal);
    }
  }

  Term value_of(Term t) {
    const Wires& inputs = e_->blaster.wires(t);
    const auto is_set = [&](uint32_t i) { return e_->is_high(inputs[i]); };
    return t.type().is_bool() ? mk_bool(is_set(0))
                              : mk_bv_constant(BitVector::from_bits(t.width(), is_set));
  }

  /// The formulas of each level, until the first check.
  std::vector<Terms> pending_{1};
  Tenancy tenancy_;
  Encoding* e_ = nullptr;
  /// Of level 0.
  TermSet conjuncts_;
  Wires guards_;
  std::vector<std::vector<int>> assumed_;
  std::atomic<bool> interrupted_ = false;
  size_t checks_ = 0;
  /// The subterms of what this engine was given, and the unknowns among them.
  TermSet met_;
  Terms unknowns_;
  /// By this engine, which the next one to use the encoding may not need frozen.
  std::vector<int> frozen_;
};

}  // namespace

std::unique_ptr<Engine> make_sat_engine() { return std::make_unique<SatEngine>(); }

}  // namespace norvi
