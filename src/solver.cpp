#include "qe/solver.hpp"

#include <iostream>
#include <set>
#include <unordered_map>

#include "qe/qf_api.hpp"
#include "support/command_options.hpp"

namespace qe::Solver {
namespace {

using Term = Checked::Term;
using Forall = Level::Forall;

OwnedModel model_of(const Ext::Context::t& context) {
  // Giving the support saves collecting one that nobody reads.
  return OwnedModel(Ext::Context::get_model(context, true, Terms{}).model);
}

term_t elim_trigger(const Forall& forall, term_t reason) {
  return Term::subst_term({{forall.trig, Term::true0()}}, reason);
}

// At most one of the terms chosen comes with side conditions.
Utils::WithEpsilons<Terms> extract(int limit, const QF_API::Candidates& candidates) {
  Utils::WithEpsilons<Terms> chosen;
  for (const auto& [candidate, cost] : LazyList::extract(limit, candidates)) {
    if (!candidate.epsilons.empty()) {
      if (!chosen.epsilons.empty()) continue;
      chosen.epsilons = candidate.epsilons;
    }
    chosen.value.push_back(candidate.value);
  }
  std::ranges::reverse(chosen.value);
  return chosen;
}

// A support holds constants only, so a sub-level may choose a declared function, or the result of a
// division by zero, otherwise than its parent did. What it finds is still true, since those symbols
// stay in the refutation, but it may find the same thing for ever. Once a refutation comes back,
// the sub-level has to stay outside all the earlier ones, as the parent's candidate does.
class Refutations {
 public:
  void record(const Terms& regions) {
    const size_t known = regions_.size();
    regions_.insert(regions.begin(), regions.end());
    if (regions_.size() > known) return;
    if (std::exchange(has_repeated_, true))
      throw Failure("A refutation does not exclude its candidate");
  }

  std::optional<Terms> assumptions() const {
    if (!has_repeated_) return std::nullopt;
    return Terms{Term::not1(Term::orN(Terms(regions_.begin(), regions_.end())))};
  }

 private:
  std::set<term_t> regions_;
  bool has_repeated_ = false;
};

// A level that is being decided.
struct Frame {
  const Level& level;
  OwnedModel parent_model;
  std::optional<Support> support;
  bool need_reason;
  std::optional<Terms> assumptions = {};

  OwnedModel candidate = {};
  PendingForalls pending = {};
  // The quantifier whose sub-level is the next frame.
  const Forall* challenged = nullptr;
  // Where these hold, the names visited so far are rightly valued.
  Terms projections = {};
};

class Play {
 public:
  explicit Play(const SolverState& state) : state_(state) {}

  Answer run(Frame root) {
    std::vector<Frame> path;
    path.push_back(std::move(root));
    // Present once the innermost level is decided.
    std::optional<Answer> answer = propose(path.back());
    while (!answer || path.size() > 1) {
      if (answer) {
        path.pop_back();
        answer = receive(path.back(), *answer);
      } else if (find_claim(path.back())) {
        path.push_back(challenge(path.back()));
        answer = propose(path.back());
      } else {
        answer = conclude(path.back());
      }
    }
    return std::move(*answer);
  }

 private:
  // Finds the level a new candidate, or else gives its answer.
  std::optional<Answer> propose(Frame& frame) {
    if (Command_options::cdclT_mcsat > 0 && !Ext::Context::is_mcsat(state_.context))
      time_switch().poll(Command_options::cdclT_mcsat);
    const smt_status_t status = check(frame);
    if (status == STATUS_UNSAT) return Unsat{reason(frame)};
    if (status != STATUS_SAT) {
      std::cout << Format::asprintf("%a", Norvi2::BaseTypes::pp_smt_status, status) << std::endl;
      throw Failure("not good status");
    }
    frame.candidate = model_of(state_.context);
    frame.projections.clear();
    frame.pending = {};
    frame.pending.enter(frame.level);
    return std::nullopt;
  }

  smt_status_t check(const Frame& frame) const {
    if (!frame.support) return Ext::Context::check(state_.context);
    return Ext::Context::check(
        state_.context,
        {.assumptions = frame.assumptions,
         .smodel = Ext::SModel::make(frame.parent_model.get(), frame.support->list())});
  }

  term_t reason(const Frame& frame) {
    if (!frame.support || !frame.need_reason) return Term::true0();
    Terms conjuncts = frame.assumptions.value_or(Terms{});
    const std::optional<term_t> solvable = where_solvable(frame.level);
    if (solvable &&
        Checked::Model::formula_true_in_model(frame.parent_model.get(), Term::not1(*solvable)))
      conjuncts.push_back(Term::not1(*solvable));
    else
      conjuncts.push_back(Term::not1(Ext::Context::get_model_interpolant(state_.context)));
    return Term::andN(conjuncts);
  }

  // A bit-vector interpolant speaks of the bits of the support's values, and a parent that
  // generalizes it walks through those values one at a time. Of a level without quantifiers the
  // elimination may say exactly where it has a model, in words that the parent can take apart.
  std::optional<term_t> where_solvable(const Level& level) {
    if (!level.foralls.empty()) return std::nullopt;
    const auto [entry, is_new] = solvable_.try_emplace(level.id);
    if (is_new)
      entry->second = QF_API::project_exactly(state_.logic, level.formula, level.free_vars);
    return entry->second;
  }

  // Moves on to the next quantifier that the candidate claims to hold, if there is one. Of one that
  // it denies, it holds a counter-example, whose own claims are then in question.
  static bool find_claim(Frame& frame) {
    while (const Forall* forall = frame.pending.next()) {
      const bool claimed = Checked::Model::get_bool_value(frame.candidate.get(), forall->name);
      // Either way the name must keep its value: nothing has tested the formula under the other.
      frame.projections.push_back(claimed ? forall->name : Term::not1(forall->name));
      if (claimed) {
        frame.challenged = forall;
        return true;
      }
      frame.pending.enter(*forall->sublevel);
    }
    return false;
  }

  Frame challenge(const Frame& frame) {
    const Forall& forall = *frame.challenged;
    const Terms& variables = forall.sublevel->ancestors;
    const auto values = Ext::SModel::make(frame.candidate.get(), variables);
    if (Ext::Context::check(forall.context, {.smodel = values}) != STATUS_SAT)
      throw Failure("A sub-level cannot be held at the values of its ancestors");
    return {*forall.sublevel, model_of(forall.context), Support{forall.trig, variables},
            frame.support.has_value(), refutations_[forall.name].assumptions()};
  }

  std::optional<Answer> receive(Frame& frame, const Answer& below) {
    const Forall& forall = *frame.challenged;
    if (const auto* unsat = std::get_if<Unsat>(&below)) {
      if (frame.support) frame.projections.push_back(elim_trigger(forall, unsat->reason));
      return std::nullopt;
    }
    Terms regions = std::get<Sat>(below).underapproximations;
    if (regions.empty()) throw Failure("A counter-example has no generalization");
    for (term_t& region : regions) {
      region = elim_trigger(forall, region);
      state_.learn({Term::implies(forall.name, Term::not1(region))});
    }
    if (!std::get<Sat>(below).has_side_conditions) refutations_[forall.name].record(regions);
    return propose(frame);
  }

  Answer conclude(Frame& frame) {
    if (!frame.support) return Sat{{}, std::move(frame.candidate)};
    frame.projections.push_back(frame.level.formula);
    auto [terms, epsilons] = extract(Command_options::underapprox, generalize(frame));
    state_.record_epsilons(epsilons);
    return Sat{std::move(terms), std::move(frame.candidate), !epsilons.empty()};
  }

  // The parent may meet the side conditions of a refutation and keep its candidate all the same.
  // If the same values come back, only the model's own are sure to exclude them.
  QF_API::Candidates generalize(const Frame& frame) {
    const Level& level = frame.level;
    model_t* model = frame.candidate.get();
    const term_t formula = Term::andN(frame.projections);
    if (QF_API::inverts(state_.logic) &&
        !refuted_.emplace(level.id, Ext::Model::terms_value(model, level.ancestors)).second)
      return QF_API::generalize_model(model, {formula, {}}, level.ancestors, level.free_vars);
    return QF_API::generalize_model(state_.logic, model, formula, level.ancestors, level.free_vars);
  }

  const SolverState& state_;
  // By the name of the quantifier refuted.
  std::unordered_map<term_t, Refutations> refutations_;
  // By level, where it has a model, if that is known exactly.
  std::unordered_map<int, std::optional<term_t>> solvable_;
  // Each level that has had a model, with the values its ancestors then had.
  std::set<std::pair<int, Terms>> refuted_;
};

const auto pp_terms = Format::pp_list(Ext::Term::pp, {"@[<1>[", "]@]", ";@ "});

}  // namespace

Terms Support::list() const {
  Terms terms{trigger};
  terms.insert(terms.end(), variables.begin(), variables.end());
  return terms;
}

void Support::pp(Format::Formatter& out, const std::optional<Support>& support) {
  if (!support) return Format::fprintf(out, "Empty");
  Format::fprintf(out, "@[<2>S {trigger = %a;@ variables = %a}@]", Ext::Term::pp, support->trigger,
                  pp_terms, support->variables);
}

std::string Support::show(const std::optional<Support>& support) {
  return Format::asprintf("%a", pp, support);
}

void pp_answer(Format::Formatter& out, const Answer& answer) {
  if (const auto* unsat = std::get_if<Unsat>(&answer))
    Format::fprintf(out, "@[<2>Unsat@ %a@]", Ext::Term::pp, unsat->reason);
  else
    Format::fprintf(out, "@[<2>Sat@ %a@]", pp_terms, std::get<Sat>(answer).underapproximations);
}

std::string show_answer(const Answer& answer) { return Format::asprintf("%a", pp_answer, answer); }

TimeSwitch& time_switch() {
  static TimeSwitch instance;
  return instance;
}

Answer solve(const SolverState& state, const Level& level, OwnedModel model,
             std::optional<Support> support, bool need_reason) {
  return Play(state).run({level, std::move(model), std::move(support), need_reason});
}

}  // namespace qe::Solver
