/*
 * Forwards assertions, scopes and checks to a wrapped engine, and keeps its own list of the
 * assertions so that the covering search can decide the same problem. A satisfiable or interrupted
 * answer passes straight through. A refutation stands unless the search finds a model under the
 * blamed assumptions; in that case, or if the engine did not know, the search decides under all
 * the assumptions and its answer is returned.
 */
#include "engines/covering/audited_engine.hpp"

#include <optional>

#include "base/failure.hpp"
#include "engines/covering/polynomial_form.hpp"
#include "engines/covering/search.hpp"

namespace norvi {
namespace {

/// Some tens of milliseconds, and enough to finish all but the largest refutations.
constexpr uint64_t kAuditWork = 10'000;

class AuditedEngine final : public Engine {
 public:
  AuditedEngine(std::unique_ptr<Engine> engine, const StopFlag& stop)
      : engine_(std::move(engine)), stop_(stop) {}

  void add(Term formula) override {
    engine_->add(formula);
    assertions_.push_back(formula);
  }

  void push() override {
    engine_->push();
    // The number of assertions at the time of the push, to which the matching pop cuts the list
    // back.
    levels_.push_back(assertions_.size());
  }

  void pop() override {
    engine_->pop();
    assertions_.resize(levels_.back());
    levels_.pop_back();
  }

  smt_status_t check(std::span<const Assumption> assumptions, Effort effort) override {
    // Cleared first, so that model() falls back on the wrapped engine unless a search in this
    // check finds a model.
    model_.reset();
    const smt_status_t status = engine_->check(assumptions, effort);
    if (status == STATUS_SAT || status == STATUS_INTERRUPTED) return status;
    if (status == STATUS_UNSAT && survives_audit(assumptions))
      return stop_ ? STATUS_INTERRUPTED : status;
    culprits_.clear();
    // The search yields no core, so a refutation of its own blames every assumption.
    for (size_t i = 0; i < assumptions.size(); ++i) culprits_.push_back({i, {}});
    const smt_status_t own = decide(assumptions, effort == Effort::Brief ? kAuditWork : UINT64_MAX);
    return stop_ ? STATUS_INTERRUPTED : own;
  }

  Model model() override { return model_ ? form_.original(*model_) : engine_->model(); }
  std::vector<Culprit> culprits() override { return culprits_; }

 private:
  /// Callers learn from the culprits, so it is those alone that must have no model.
  bool survives_audit(std::span<const Assumption> assumptions) {
    culprits_ = engine_->culprits();
    std::vector<Assumption> blamed;
    for (const Culprit& culprit : culprits_) blamed.push_back(assumptions[culprit.assumption]);
    // An audit that runs out of work, or fails, leaves the refutation standing: only a model
    // counts against it.
    return decide(blamed, kAuditWork) != STATUS_SAT;
  }

  smt_status_t decide(std::span<const Assumption> assumptions, uint64_t work) try {
    Terms formulas;
    Model model;
    for (Term assertion : assertions_) formulas.push_back(form_(assertion));
    for (const auto& [term, value] : assumptions) {
      if (term.type().is_bool()) {
        formulas.push_back(form_(term.negated_if(!value.boolean())));
      } else if (model.defines(term) && model.value(term) != value) {
        // One term assumed to have two values, say 1 and 2, is a refutation without a search.
        return STATUS_UNSAT;
      } else {
        model.set(term, value);
      }
    }
    // Comes after all the rewriting above, since form_ adds definitions as it meets new terms.
    formulas.insert(formulas.end(), form_.definitions().begin(), form_.definitions().end());
    const smt_status_t status = covering::search(formulas, model, {work, stop_});
    if (status == STATUS_SAT) model_ = std::move(model);
    return status;
  } catch (const Failure&) {
    return STATUS_UNKNOWN;
  }

  std::unique_ptr<Engine> engine_;
  Terms assertions_;
  std::vector<size_t> levels_;
  covering::PolynomialForm form_;
  std::vector<Culprit> culprits_;
  /// Present if the last model is our own. It is translated back only when read, so that a failure
  /// to translate it cannot leave a disproved refutation standing.
  std::optional<Model> model_;
  const StopFlag& stop_;
};

}  // namespace

std::unique_ptr<Engine> audited(std::unique_ptr<Engine> engine, const StopFlag& stop) {
  return std::make_unique<AuditedEngine>(std::move(engine), stop);
}

}  // namespace norvi
