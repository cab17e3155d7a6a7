// A stack of assertions and what its last check found. Every operation validates first, so one that
// fails leaves the context as it was.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "contexts/config.hpp"
#include "engines/adaptive_engine.hpp"

namespace norvi {

/// Fails unless the term is a ground, quantifier-free formula.
void require_assertable(Term formula);

class Context {
 public:
  explicit Context(const Config& config = {}) : config_(config) {}

  smt_status_t status() const { return is_searching_ ? STATUS_SEARCHING : last_.outcome.status; }
  Options& options() { return options_; }
  TermSpan assertions() const { return engine_.assertions(); }

  void reset();
  void push();
  void pop();
  void add(TermSpan formulas);
  void add_blocking_clause();

  smt_status_t check();
  smt_status_t check_assuming(TermSpan formulas);
  /// Holds the support at its values in the model, and the hints too where it can.
  smt_status_t check_against(const Model& model, TermSpan support, TermSpan hints,
                             const Parameters& parameters);
  /// The engines choose their own order, so this only validates.
  void advise_order(TermSpan order) const;

  const Model& model() const;
  Terms unsat_core() const;
  Term model_interpolant();

  /// Drops the handles that are not worth keeping, and adds the others to the roots.
  void prepare_for_collection(Roots& roots);

  AdaptiveEngine& engine() { return engine_; }

 private:
  struct Check {
    Outcome outcome;
    std::vector<Assumption> assumptions;
    /// What the assumptions were made from, if they came as formulas.
    Terms formulas;
    Parameters parameters;
    Term interpolant;
  };

  void require_solver(Config::SolverType type) const;
  void require_status(smt_status_t status) const;
  void require_support(TermSpan terms) const;
  smt_status_t run(const std::function<Check()>& prepare, size_t hints = 0);
  Outcome search(std::vector<Assumption>& assumptions, size_t hints);
  bool is_verified(const Model& model) const;

  Config config_;
  Options options_;
  AdaptiveEngine engine_;
  Check last_;
  bool was_checked_ = false;
  std::atomic<bool> is_searching_ = false;
};

}  // namespace norvi
