// A stack of assertions that makes the cheapest engine able to decide them, at the first check that
// needs one, and replaces it when they outgrow it.
//
// Two things need no engine at all: assertions that are only literals of Boolean unknowns, and the
// value assumed for an unknown that no formula mentions.
#pragma once

#include <memory>
#include <optional>

#include "engines/engine.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// The result of a check, which outlives the engine.
struct Outcome {
  smt_status_t status = STATUS_IDLE;
  /// If satisfiable.
  Model model = {};
  /// If unsatisfiable.
  std::vector<Culprit> culprits = {};
};

class AdaptiveEngine {
 public:
  void add(Term formula);
  void push();
  void pop();
  void clear();

  Outcome check(std::span<const Assumption> assumptions = {}, Effort effort = Effort::Full);
  /// Whether the check of the call under way is to end, which every engine heeds.
  static bool is_stopped() { return check_stop(); }

  /// Lets go of every handle but the assertions. The next check starts from those.
  void discard_engine();

  TermSpan assertions() const { return assertions_; }
  size_t depth() const { return levels_.size(); }
  /// As of the last check, and with those of the formulas that earlier checks assumed.
  const Terms& unknowns() const { return unknowns_; }
  Features features() const { return features_; }

 private:
  struct Level {
    size_t assertions;
    Features features;
  };

  Outcome check_literals(std::span<const Assumption> assumptions) const;
  Outcome check_with_engine(std::span<const Assumption> assumptions, Effort effort);
  void survey(TermSpan formulas);
  void survey(std::span<const Assumption> assumptions);
  void choose_engine();
  TermSet base_conjuncts() const;
  bool catch_up();

  Terms assertions_;
  std::vector<Level> levels_;
  Features asserted_features_ = 0;
  /// The number of assertions, from the first, that are literals.
  size_t literals_ = 0;

  /// What the engine must be ready for.
  size_t surveyed_ = 0;
  TermSet subterms_;
  Terms unknowns_;
  Features features_ = 0;

  std::unique_ptr<Engine> engine_;
  Features engine_features_ = 0;
  size_t engine_assertions_ = 0;
  size_t engine_depth_ = 0;
};

}  // namespace norvi
