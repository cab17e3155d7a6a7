// Z3's procedures take turns on a problem, with budgets that grow, until one of them answers; one
// that is caught out counts as having given up. A refutation by a procedure that we doubt waits for
// our own audit, which gets more work at every round, while the others go on taking their turns.
//
// Z3 now and then offers a model that is none, so our own evaluator checks it against the
// assertions and assumptions wherever the path is less trodden: with no assumptions, beyond linear
// arithmetic, with a solved form, in a private context, or from tactics. Linear arithmetic under
// assumptions otherwise takes Z3's model as it is: that is the hot path, and the best trodden one
// in Z3.
#include "engines/z3/z3_engine.hpp"

#include <algorithm>
#include <limits>
#include <list>
#include <optional>
#include <unordered_set>

#include "base/failure.hpp"
#include "engines/carried.hpp"
#include "engines/covering/covering_audit.hpp"
#include "engines/doubts.hpp"
#include "engines/model_check.hpp"
#include "engines/z3/carried_form.hpp"
#include "engines/z3/portfolio.hpp"
#include "engines/z3/solved_lowering.hpp"
#include "terms/arithmetic_atoms.hpp"

namespace norvi {
namespace {

using Verdict = Z3Solver::Verdict;

constexpr unsigned kGrowth = 3;
/// The audit's first turn: some tens of milliseconds, and enough for all but the largest
/// refutations.
constexpr uint64_t kAuditWork = 10'000;
/// While a refutation of polynomials awaits the audit, the methods that we trust wait until it has
/// had this much: their turns can run for seconds past their budgets, where the audit would have
/// answered in a fraction of one. Over linear arithmetic they always end, and on a long chain of
/// equations the audit, which keeps every unknown, takes far longer than they do.
constexpr uint64_t kPatientAudit = 10 * kAuditWork;
constexpr size_t kManyUnknowns = 100;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

unsigned scaled(unsigned budget, unsigned factor) {
  return factor == Z3Solver::kUnlimited || budget > std::numeric_limits<unsigned>::max() / factor
             ? Z3Solver::kUnlimited
             : budget * factor;
}

uint64_t grown(uint64_t work) {
  return work > std::numeric_limits<uint64_t>::max() / kGrowth ? work : work * kGrowth;
}

/// Our search by coverings reads polynomials over numbers, and nothing else.
constexpr bool is_auditable(Features features) {
  return !(features & (kFunctions | kTuples | kSorts | kBitVectors));
}

bool is_literal(Term conjunct) {
  const Term atom = conjunct.positive();
  return atom.kind() == NORVI_ARITH_GE_ATOM || atom.is_unknown() ||
         (atom.kind() == NORVI_EQ_TERM && atom[0].type().is_arithmetic());
}

/// A Boolean unknown, or a bound on a linear combination of unknowns.
bool is_plain(Term atom) {
  if (atom.kind() != NORVI_ARITH_GE_ATOM) return atom.is_unknown();
  const Term p = atom[0];
  return p.is_unknown() ||
         (p.kind() == NORVI_ARITH_SUM && std::ranges::all_of(p.children(), &Term::is_unknown));
}

class Z3Engine final : public Engine {
 public:
  /// Only linear arithmetic takes a solved form from the engine before, and carries one on.
  Z3Engine(Features features, TermSet&& conjuncts, const StopFlag& stop)
      : features_(features),
        stop_(stop),
        lowering_(!is_integer_free(features),
                  is_plain_linear(features) ? take_solved_form(conjuncts) : SolvedForm()),
        conjuncts_(is_plain_linear(features) ? std::move(conjuncts) : TermSet()) {
    Portfolio portfolio = portfolio_for(features);
    base_budget_ = first_budget_ = portfolio.first_budget;
    is_private_ = portfolio.is_private;
    if (std::ranges::any_of(portfolio.methods, &Method::is_doubted) && is_auditable(features))
      doubts_ = Doubts(covering_audit(features & kIntegers, stop));
    for (Method& method : portfolio.methods) solvers_.emplace_back(std::move(method), stack_, stop);
    for (Term held : lowering_.form().unsolved()) stack_.formulas.push_back(lowering_(held));
  }

  ~Z3Engine() override {
    if (is_plain_linear(features_))
      carry_solved_form(lowering_.take_form(), checks_, std::move(conjuncts_));
  }

  /// What the solved form holds is the engine's own, but only what the solutions leave of the
  /// rest goes to Z3.
  void add(Term formula) override {
    assertions_.push_back(formula);
    const bool solves = checks_ > 0 && is_plain_linear(features_);
    if (!levels_.empty() || (lowering_.form().empty() && !solves))
      return stack_.formulas.push_back(lowering_(formula));
    for (Term conjunct : conjuncts_of(formula))
      if (!lowering_.form().held().contains(conjunct) &&
          !(solves && lowering_.solve(conjunct, levels_.size())))
        stack_.formulas.push_back(lowering_(conjunct));
  }

  void push() override {
    take_definitions();
    stack_.levels.push_back(stack_.formulas.size());
    levels_.push_back({assertions_.size(), definitions_taken_});
  }

  void pop() override {
    stack_.formulas.resize(stack_.levels.back());
    stack_.levels.pop_back();
    assertions_.resize(levels_.back().assertions);
    definitions_taken_ = levels_.back().definitions;
    levels_.pop_back();
    scanned_ = std::min(scanned_, assertions_.size());
    if (connective_at_ >= assertions_.size()) connective_at_ = kNone;
    for (Z3Solver& solver : solvers_) solver.retract();
  }

  smt_status_t check(std::span<const Assumption> assumptions, Effort effort) override {
    ++checks_;
    assumed_.clear();
    origins_.clear();
    for (size_t i = 0; i < assumptions.size(); ++i) {
      assume(assumptions[i]);
      origins_.resize(assumed_.size(), i);
    }
    return run_portfolio(assumptions, effort);
  }

  Model model() override { return model_; }

  std::vector<Culprit> culprits() override { return culprits_; }

 private:
  struct Level {
    size_t assertions;
    size_t definitions;
  };

  std::vector<Culprit> culprits_of(const Z3Solver& refuter) const {
    if (assumed_.empty()) return {};
    std::unordered_set<Z3_ast> used;
    for (const Z3Ast& assumption : refuter.core()) used.insert(assumption);
    std::vector<Culprit> result;
    for (size_t i = 0; i < assumed_.size(); ++i)
      if (used.erase(assumed_[i]) && (result.empty() || result.back().assumption != origins_[i]))
        result.push_back({origins_[i], {}});
    return result;
  }

  bool is_linear() const { return !(features_ & kNonLinear); }

  /// Whether every assertion is a conjunction of literals, each an atom or a Boolean unknown.
  /// Only the assertions added since the last time are looked at.
  bool is_conjunction() {
    for (; connective_at_ == kNone && scanned_ < assertions_.size(); ++scanned_)
      if (!std::ranges::all_of(conjuncts_of(assertions_[scanned_]), is_literal))
        connective_at_ = scanned_;
    return connective_at_ == kNone;
  }

  bool has_many_unknowns() { return lowering_.num_unknowns() >= kManyUnknowns; }

  /// Our audit keeps every unknown in each of its polynomials, and over a long chain of linear
  /// equations it takes seconds where the cores, which always end there, take milliseconds. Such a
  /// refutation is simply not taken.
  bool audit_pays() { return !is_linear() || !has_many_unknowns(); }

  /// Whether a method may solve the equations of the problem afresh: solving for an unknown can
  /// put back a deep term that lowering has named, which Z3 would then recurse on.
  bool may_read_afresh() { return lowering_.definitions().empty(); }

  /// Whether solving the equations of the whole problem will pay for itself before any other
  /// search.
  bool is_large() { return may_read_afresh() && has_many_unknowns(); }

  /// Whether the solver searches in a private context. Tactics that solve the equations first leave
  /// no chain to search, and only Booleans and numbers come back from one.
  bool wants_private_context(const Z3Solver& solver) {
    return is_private_ ||
           (solver.is_incremental() && is_plain_linear(features_) && has_many_unknowns());
  }

  /// At the first check, with nothing assumed, the whole problem is known.
  bool simplifies_first(std::span<const Assumption> assumptions) {
    return checks_ == 1 && assumptions.empty() && is_large();
  }

  void take_definitions() {
    const Z3Asts& definitions = lowering_.definitions();
    stack_.formulas.insert(stack_.formulas.end(), definitions.begin() + definitions_taken_,
                           definitions.end());
    definitions_taken_ = definitions.size();
  }

  /// The core forgets an assumed bound after the check, but keeps a clause for ever for each
  /// equality that it is asked to assume.
  void assume(const Assumption& assumption) {
    const auto& [term, value] = assumption;
    if (term.type().is_bool()) return assume(term.negated_if(!value.boolean()));
    // A solved unknown is bounded like any other term, through the formulas that say so.
    if (const Term solution = lowering_.substituted(term); solution != term) {
      assume(mk_geq(solution, value.to_term()));
      return assume(mk_leq(solution, value.to_term()));
    }
    const Z3Ast& unknown = lowering_(term);
    const Z3Ast constant = lowering_.constant(value, term.type());
    if (term.type().is_arithmetic() && is_linear()) {
      assumed_.push_back(call(Z3_mk_ge, unknown, constant));
      assumed_.push_back(call(Z3_mk_le, unknown, constant));
    } else {
      assumed_.push_back(call(Z3_mk_eq, unknown, constant));
    }
  }

  /// The core takes an assumed atom without simplifying it, which its theories survive only for the
  /// plainest. Under a connective it gets the treatment of an assertion.
  void assume(Term formula) {
    const Z3Ast& lowered = lowering_(formula);
    assumed_.push_back(is_plain(lowering_.substituted(formula).positive())
                           ? lowered
                           : join(Z3_mk_or, {lowered, call(Z3_mk_false)}));
  }

  /// The solver that answers moves to the front, as the likeliest to answer next time, unless it
  /// reads the assertions afresh: that costs more than its steps tell, some thirty milliseconds a
  /// check at a thousand unknowns, where an incremental core would answer within its turn. The
  /// next check, which will be much like this one, starts from a few times the work that this one
  /// took, so that a little more does not run out where this answered. A brief check has only that
  /// first round, and leaves the next one's start as it was, so that a chain of them cannot raise
  /// it. Over the linear reals the cores' turns are unlimited, but they always end.
  smt_status_t run_portfolio(std::span<const Assumption> assumptions, Effort effort) {
    std::vector<std::list<Z3Solver>::iterator> candidates;
    const bool conjunction = assumptions.empty() && is_conjunction();
    for (auto solver = solvers_.begin(); solver != solvers_.end(); ++solver)
      if (conjunction || !solver->wants_conjunction()) candidates.push_back(solver);
    if (simplifies_first(assumptions))
      std::ranges::stable_partition(candidates, [](auto solver) { return solver->simplifies(); });
    doubts_.clear();
    uint64_t audit_work = kAuditWork;
    for (unsigned budget = first_budget_; !candidates.empty() || !doubts_.empty();
         budget = scaled(budget, kGrowth), audit_work = grown(audit_work)) {
      for (auto solver : std::exchange(candidates, {})) {
        if (solver->simplifies() && !may_read_afresh()) continue;
        if (!doubts_.empty() && !solver->is_doubted() && !is_linear() &&
            audit_work < kPatientAudit) {
          candidates.push_back(solver);
          continue;
        }
        const Verdict verdict = attempt(*solver, assumptions, scaled(budget, solver->share()));
        // Whatever it found, a stop ends the check.
        if (stop_) return STATUS_INTERRUPTED;
        // It would refute the same again, so it has had its say.
        if (verdict == Verdict::Unsat && solver->is_doubted()) {
          if (!audit_pays() || !doubts_.add(culprits_of(*solver))) continue;
          if (const std::optional<smt_status_t> settled = settle(assumptions, audit_work))
            return *settled;
          if (stop_) return STATUS_INTERRUPTED;
          continue;
        }
        if (verdict == Verdict::Sat || verdict == Verdict::Unsat) {
          if (verdict == Verdict::Unsat) culprits_ = culprits_of(*solver);
          if (solver->is_incremental()) solvers_.splice(solvers_.begin(), solvers_, solver);
          if (base_budget_ != Z3Solver::kUnlimited && effort == Effort::Full)
            first_budget_ = std::max(base_budget_, scaled(solver->work(), kGrowth));
          return verdict == Verdict::Sat ? STATUS_SAT : STATUS_UNSAT;
        }
        // One that gave up or was caught out is not trusted.
        solver->discard();
        if (verdict == Verdict::OutOfBudget) candidates.push_back(solver);
      }
      if (effort == Effort::Brief) break;
      if (const std::optional<smt_status_t> settled = settle(assumptions, grown(audit_work)))
        return *settled;
      if (stop_) return STATUS_INTERRUPTED;
    }
    return STATUS_UNKNOWN;
  }

  /// The answer of the check, if the audit settles a doubt.
  std::optional<smt_status_t> settle(std::span<const Assumption> assumptions, uint64_t work) {
    std::optional<Doubts::Settled> settled = doubts_.settle(assertions_, assumptions, work, stop_);
    if (!settled) return std::nullopt;
    culprits_ = std::move(settled->culprits);
    model_ = std::move(settled->model);
    return settled->status;
  }

  Verdict attempt(Z3Solver& solver, std::span<const Assumption> assumptions, unsigned budget) {
    Verdict verdict = Verdict::GaveUp;
    solver.use_private_context(wants_private_context(solver), !has_many_unknowns());
    try {
      verdict = search(solver, budget);
      if (verdict == Verdict::Sat &&
          (solver.is_private() || !solver.is_incremental() || !lowering_.form().empty() ||
           needs_proof(assumptions)) &&
          !model_satisfies(assumptions))
        verdict = Verdict::GaveUp;
    } catch (const Failure&) {
      verdict = Verdict::GaveUp;
    }
    return stop_ ? Verdict::Stopped : verdict;
  }

  /// Congruence of divisions by zero is asserted only where a model has broken it.
  Verdict search(Z3Solver& solver, unsigned budget) {
    for (;;) {
      take_definitions();
      const Verdict verdict = solver.check(assumed_, budget);
      if (verdict != Verdict::Sat) return verdict;
      if (std::optional<Model> model = lowering_.read(solver.model())) {
        model_ = std::move(*model);
        return verdict;
      }
    }
  }

  /// Linear arithmetic under assumptions is the hot path, and the best trodden one in Z3.
  bool needs_proof(std::span<const Assumption> assumptions) const {
    return assumptions.empty() || (features_ & kZ3Theories & ~kIntegers);
  }

  bool model_satisfies(std::span<const Assumption> assumptions) const {
    return satisfies(model_, assertions_, assumptions, stop_);
  }

  Features features_;
  const StopFlag& stop_;
  size_t checks_ = 0;
  SolvedLowering lowering_;
  /// Of level 0, as the engine was made, where a solved form goes on with them.
  TermSet conjuncts_;
  Terms assertions_;
  std::vector<Level> levels_;
  /// The assertions looked at for connectives, and the first that has one, if any.
  size_t scanned_ = 0;
  size_t connective_at_ = kNone;
  FormulaStack stack_;
  size_t definitions_taken_ = 0;
  std::list<Z3Solver> solvers_;
  /// With an audit where a method is doubted and our own search can read the problem.
  Doubts doubts_{nullptr};
  std::vector<Culprit> culprits_;
  unsigned base_budget_;
  unsigned first_budget_;
  bool is_private_;

  Z3Asts assumed_;
  /// For each of those, the assumption that it comes from.
  std::vector<size_t> origins_;
  Model model_;
};

}  // namespace

std::unique_ptr<Engine> make_z3_engine(Features features, TermSet&& conjuncts,
                                       const StopFlag& stop) {
  return std::make_unique<Z3Engine>(features, std::move(conjuncts), stop);
}

}  // namespace norvi
