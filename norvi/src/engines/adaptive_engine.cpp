/*
 * Answers a check from the literals alone when it can, and otherwise through an engine that is
 * brought up to date lazily. For the second way, survey() gathers the subterms and features in
 * play, choose_engine() keeps or replaces the engine to suit them, and catch_up() feeds it the
 * assertions it lacks. Assumptions on unknowns outside the surveyed subterms are settled here by
 * Valuation and never reach the engine. The counters `surveyed_`, `engine_assertions_` and
 * `engine_depth_` say how far each stage has come, so pop() and discard_engine() must keep them in
 * step with the stack.
 */
#include "engines/adaptive_engine.hpp"

#include <algorithm>
#include <numeric>

#include "engines/carried.hpp"
#include "engines/sat/sat_engine.hpp"
#include "engines/z3/z3_engine.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

bool is_literal(Term t) { return t.positive().is_unknown() || t.is_constant(); }

bool same_engine(Features a, Features b) {
  return is_propositional(a) ? is_propositional(b)
                             : !is_propositional(b) && !((a ^ b) & kZ3Theories);
}

std::unique_ptr<Engine> make_engine(Features features, TermSet&& conjuncts, const StopFlag& stop) {
  if (is_propositional(features)) return make_sat_engine(std::move(conjuncts), stop);
  return make_z3_engine(features, std::move(conjuncts), stop);
}

bool is_irrational(const Value& value) { return value.tag() == QVAL_ALGEBRAIC; }

/// Assumptions on unknowns that constrain one another only by naming the same unknown.
class Valuation {
 public:
  Valuation(std::span<const Assumption> assumptions, std::vector<size_t> chosen)
      : assumptions_(assumptions), chosen_(std::move(chosen)) {
    // Sorting by term and then index makes assumptions on one term neighbours. If any two of them
    // disagree, some adjacent pair does too, so clash() need only compare neighbours.
    std::ranges::sort(chosen_, {}, [&](size_t i) { return std::pair(assumptions_[i].term, i); });
  }

  /// Two that disagree, or none.
  std::vector<Culprit> clash() const {
    const auto first = std::ranges::adjacent_find(chosen_, [&](size_t i, size_t j) {
      return assumptions_[i].term == assumptions_[j].term &&
             assumptions_[i].value != assumptions_[j].value;
    });
    if (first == chosen_.end()) return {};
    return {{first[0], {}}, {first[1], {}}};
  }

  void extend(Model& model) const {
    for (size_t i : chosen_) model.set(assumptions_[i].term, assumptions_[i].value);
  }

 private:
  std::span<const Assumption> assumptions_;
  std::vector<size_t> chosen_;
};

Outcome refuted(std::vector<Culprit> culprits) {
  return {.status = STATUS_UNSAT, .culprits = std::move(culprits)};
}

}  // namespace

void AdaptiveEngine::add(Term formula) {
  // Counts an unbroken prefix: after p, q, (p or q), r it is 2, not 3. It equals the number of
  // assertions exactly when all are literals, and a pop back to p, q makes that true again.
  if (literals_ == assertions_.size() && is_literal(formula)) ++literals_;
  assertions_.push_back(formula);
  asserted_features_ |= formula.features();
}

void AdaptiveEngine::push() { levels_.push_back({assertions_.size(), asserted_features_}); }

void AdaptiveEngine::pop() {
  const Level level = levels_.back();
  levels_.pop_back();
  assertions_.resize(level.assertions);
  literals_ = std::min(literals_, level.assertions);
  surveyed_ = std::min(surveyed_, level.assertions);
  // If the remaining assertions call for another kind of engine, the present one goes. That sets
  // `engine_depth_` to 0, so the next test returns.
  if (!same_engine(std::exchange(asserted_features_, level.features), level.features))
    discard_engine();
  // The engine may never have opened the popped level, since catch_up() opens one only for a
  // formula inside it. Then it holds nothing to take back.
  if (engine_depth_ <= levels_.size()) return;
  engine_->pop();
  --engine_depth_;
  engine_assertions_ = level.assertions;
}

void AdaptiveEngine::clear() {
  discard_engine();
  assertions_.clear();
  levels_.clear();
  asserted_features_ = 0;
  literals_ = 0;
}

void AdaptiveEngine::discard_engine() {
  engine_.reset();
  engine_assertions_ = engine_depth_ = surveyed_ = 0;
  subterms_.clear();
  unknowns_.clear();
  features_ = 0;
}

Outcome AdaptiveEngine::check(std::span<const Assumption> assumptions, Effort effort) {
  const auto is_on_unknown = [](const Assumption& a) { return a.term.is_unknown(); };
  if (literals_ == assertions_.size() && std::ranges::all_of(assumptions, is_on_unknown))
    return check_literals(assumptions);
  try {
    return check_with_engine(assumptions, effort);
  } catch (...) {
    // An exception can leave the engine and the counters out of step. Dropping both makes the next
    // check rebuild from the assertions.
    discard_engine();
    throw;
  }
}

Outcome AdaptiveEngine::check_literals(std::span<const Assumption> assumptions) const {
  Outcome outcome{.status = STATUS_SAT};
  Model& model = outcome.model;
  for (Term literal : assertions_) {
    if (literal == true_term) continue;
    const Term unknown = literal.positive();
    const Term value = true_term.negated_if(literal.is_negated());
    // Assertions that conflict among themselves blame no assumption, hence the empty list.
    if (literal == false_term || (model.defines(unknown) && model.constant(unknown) != value))
      return refuted({});
    model.set(unknown, value);
  }
  for (size_t i = 0; i < assumptions.size(); ++i) {
    const auto& [term, value] = assumptions[i];
    // One assumption against an assertion is a culprit by itself; two against each other are found
    // by clash() below.
    if (model.defines(term) && model.value(term) != value) return refuted({{i, {}}});
  }
  std::vector<size_t> all(assumptions.size());
  std::iota(all.begin(), all.end(), 0);
  const Valuation valuation(assumptions, std::move(all));
  if (auto clash = valuation.clash(); !clash.empty()) return refuted(std::move(clash));
  valuation.extend(model);
  return outcome;
}

Outcome AdaptiveEngine::check_with_engine(std::span<const Assumption> assumptions, Effort effort) {
  survey(assumptions);
  std::vector<Assumption> passed;
  std::vector<size_t> origins, unmentioned;
  passed.reserve(assumptions.size());
  for (size_t i = 0; i < assumptions.size(); ++i) {
    const bool is_mentioned = subterms_.contains(assumptions[i].term);
    (is_mentioned ? origins : unmentioned).push_back(i);
    if (is_mentioned) passed.push_back(assumptions[i]);
    // The value brings in a polynomial that the term's own features do not show, so this must come
    // before choose_engine().
    if (is_mentioned && is_irrational(assumptions[i].value)) features_ |= kNonLinear;
  }
  const Valuation valuation(assumptions, std::move(unmentioned));
  if (auto clash = valuation.clash(); !clash.empty()) return refuted(std::move(clash));

  choose_engine();
  if (!catch_up()) return {.status = STATUS_INTERRUPTED};
  Outcome outcome{.status = engine_->check(passed, effort)};
  if (outcome.status == STATUS_SAT) {
    outcome.model = engine_->model();
    valuation.extend(outcome.model);
  } else if (outcome.status == STATUS_UNSAT) {
    outcome.culprits = engine_->culprits();
    // The engine numbers only what it was passed. If assumptions 0 and 2 are mentioned and 1 is
    // not, `origins` is {0, 2} and its culprit 1 becomes 2.
    for (Culprit& culprit : outcome.culprits) culprit.assumption = origins[culprit.assumption];
  }
  return outcome;
}

void AdaptiveEngine::survey(std::span<const Assumption> assumptions) {
  survey(assertions().subspan(std::exchange(surveyed_, assertions_.size())));
  // Bare unknowns are left out on purpose: surveying one would make it count as mentioned, and it
  // would go to the engine for nothing.
  for (const Assumption& assumption : assumptions)
    if (!assumption.term.is_unknown()) survey(TermSpan(&assumption.term, 1));
}

void AdaptiveEngine::survey(TermSpan formulas) {
  walk_pre_order(formulas, subterms_, [&](Term t) {
    features_ |= t.features();
    if (t.is_unknown()) unknowns_.push_back(t);
    return true;
  });
}

/// An engine is made only when a check needs it, so that it starts from all it will be given at
/// level 0: the work of an engine that left is chosen by that.
void AdaptiveEngine::choose_engine() {
  if (engine_ && same_engine(engine_features_, features_)) return;
  // The engine it replaces leaves its work behind first.
  engine_.reset();
  engine_ = make_engine(features_, base_conjuncts(), check_stop());
  engine_features_ = features_;
  // The new engine has been added nothing yet, so catch_up() replays every assertion and level
  // from the start.
  engine_assertions_ = engine_depth_ = 0;
}

TermSet AdaptiveEngine::base_conjuncts() const {
  // Only what was asserted before the first push is sure to outlast every pop.
  const size_t base = levels_.empty() ? assertions_.size() : levels_.front().assertions;
  TermSet conjuncts;
  for (Term formula : assertions().first(base))
    for (Term conjunct : conjuncts_of(formula)) conjuncts.insert(conjunct);
  return conjuncts;
}

/// A level is opened in the engine only once it holds something. Lowering or blasting a large
/// problem takes long, so a stop is heeded between any two formulas.
bool AdaptiveEngine::catch_up() {
  for (; engine_assertions_ < assertions_.size(); ++engine_assertions_) {
    if (is_stopped()) return false;
    // Several levels can start at the same assertion, as after two pushes in a row, and all are
    // opened before it is added. Levels with nothing above them stay unopened.
    while (engine_depth_ < levels_.size() &&
           levels_[engine_depth_].assertions == engine_assertions_) {
      engine_->push();
      ++engine_depth_;
    }
    engine_->add(assertions_[engine_assertions_]);
  }
  return true;
}

}  // namespace norvi
