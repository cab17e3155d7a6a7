// Only a true disjunction leaves a choice. Each waits until everything forced has been taken, by
// which time one of its children often has been. Otherwise the cheapest true child is chosen.
#include "models/implicant.hpp"

#include <algorithm>
#include <limits>

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/rebuild.hpp"
#include "terms/term_map.hpp"

namespace norvi {
namespace {

/// Whether a term that is not negated combines formulas into a formula.
bool is_connective(Term t) {
  switch (t.kind()) {
    case NORVI_OR_TERM:
    case NORVI_XOR_TERM: return true;
    case NORVI_ITE_TERM: return t.type().is_bool();
    case NORVI_EQ_TERM:
    case NORVI_DISTINCT_TERM: return t[0].type().is_bool();
    default: return false;
  }
}

bool never(Term) { return false; }

/// Like walk_post_order, but only through the children for which `needs(parent, child)` holds.
template <class Needs, class Done, class Visit>
void walk_needed(Term root, Needs needs, Done done, Visit visit) {
  Terms stack{root};
  while (!stack.empty()) {
    const Term t = stack.back();
    const size_t height = stack.size();
    if (!done(t))
      for (Term child : t.children())
        if (needs(t, child) && !done(child)) stack.push_back(child);
    if (stack.size() > height) continue;
    if (!done(t)) visit(t);
    stack.pop_back();
  }
}

Term branch(Term ite, Evaluator& evaluator) { return ite[evaluator.holds(ite[0]) ? 1 : 2]; }

/// How much the cheapest explanation of a value narrows the models, counting shared parts anew.
class Costs {
 public:
  Costs(Evaluator& evaluator, std::function<bool(Term)> stays_whole)
      : evaluator_(evaluator), stays_whole_(std::move(stays_whole)) {}

  double operator()(Term root) {
    if (root.has(kVariables)) return kUnaffordable;
    walk_needed(
        root, [&](Term t, Term child) { return !is_whole(t) && matters(t, child); },
        [&](Term t) { return costs_.contains(t); },
        [&](Term t) { costs_.emplace(t, is_whole(t) ? kWhole : compute(t)); });
    return costs_.at(root);
  }

 private:
  static constexpr double kDisequation = 0.3;
  static constexpr double kWhole = 0.5;
  static constexpr double kAtom = 1;
  static constexpr double kEquation = 3;
  static constexpr double kUnaffordable = std::numeric_limits<double>::infinity();

  bool is_whole(Term t) const { return t.type().is_bool() && stays_whole_(t); }
  bool is_choice(Term t) { return t.kind() == NORVI_OR_TERM && evaluator_.holds(t); }

  bool matters(Term t, Term child) {
    if (t.kind() == NORVI_ITE_TERM) return child == t[0] || child == branch(t, evaluator_);
    return is_choice(t) ? evaluator_.holds(child) : t.type().is_bool() || child.has(kChoices);
  }

  double compute(Term t) {
    double total = 0;
    double least = kUnaffordable;
    for (Term child : t.children()) {
      if (!matters(t, child)) continue;
      total += costs_.at(child);
      least = std::min(least, costs_.at(child));
    }
    return is_choice(t) ? least : total + own_cost(t);
  }

  double own_cost(Term t) {
    if (!t.type().is_bool() || t.is_negated() || t.is_unknown() || is_connective(t)) return 0;
    if (t.kind() != NORVI_EQ_TERM) return kAtom;
    return evaluator_.holds(t) ? kEquation : kDisequation;
  }

  Evaluator& evaluator_;
  std::function<bool(Term)> stays_whole_;
  TermMap<double> costs_;
};

/// The terms that some values depend on, handed out one at a time. A formula is held in the
/// polarity that is true in the model.
class Reasons {
 public:
  Reasons(Evaluator& evaluator, std::function<bool(Term)> stays_whole)
      : evaluator_(evaluator), cost_(evaluator, std::move(stays_whole)) {}

  void add(Term t) {
    if (t.type().is_bool()) t = t.negated_if(!evaluator_.holds(t));
    if (!t.is_constant() && taken_.insert(t)) forced_.push_back(t);
  }

  /// Adds the children that decide the value of a term that was handed out.
  void explain(Term t) {
    const Term node = t.positive();
    if (t.kind() == NORVI_OR_TERM) {
      disjunctions_.push_back(t);
    } else if (node.kind() == NORVI_ITE_TERM) {
      add(node[0]);
      add(branch(node, evaluator_));
    } else {
      for (Term child : node.children()) add(child);
    }
  }

  /// The null term when none is left.
  Term next() {
    while (next_forced_ == forced_.size() && next_disjunction_ < disjunctions_.size())
      add(best_disjunct(disjunctions_[next_disjunction_++]));
    return next_forced_ < forced_.size() ? forced_[next_forced_++] : Term();
  }

 private:
  Term best_disjunct(Term disjunction) {
    for (Term child : disjunction.children())
      if (taken_.contains(child)) return child;
    Term best;
    for (Term child : disjunction.children()) {
      // Past the first true child there may be some that have no value.
      if (!best.is_null() && child.has(kVariables)) continue;
      if (evaluator_.holds(child) && (best.is_null() || cost_(child) < cost_(best))) best = child;
    }
    return best;
  }

  Evaluator& evaluator_;
  Costs cost_;
  TermSet taken_;
  Terms forced_;
  Terms disjunctions_;
  size_t next_forced_ = 0;
  size_t next_disjunction_ = 0;
};

/// Replaces each ite and abs by the branch that the model takes, and makes its condition a reason.
class Branches {
 public:
  Branches(Evaluator& evaluator, Reasons& reasons) : evaluator_(evaluator), reasons_(reasons) {}

  Term follow(Term root) {
    walk_needed(
        root,
        [&](Term t, Term child) {
          return t.kind() != NORVI_ITE_TERM || child == branch(t, evaluator_);
        },
        [&](Term t) { return !t.has(kChoices) || results_.contains(t); },
        [&](Term t) { results_.emplace(t, resolve(t)); });
    return result(root);
  }

 private:
  Term result(Term t) const { return t.has(kChoices) ? results_.at(t) : t; }

  Term resolve(Term t) {
    if (t.kind() == NORVI_ITE_TERM) {
      reasons_.add(t[0]);
      return result(branch(t, evaluator_));
    }
    if (t.kind() == NORVI_ABS) {
      const Term magnitude =
          evaluator_(t[0]).real().sign() < 0 ? mk_neg(result(t[0])) : result(t[0]);
      reasons_.add(mk_geq0(magnitude));
      return magnitude;
    }
    Terms children;
    for (Term child : t.children()) children.push_back(result(child));
    return rebuild(t, children);
  }

  Evaluator& evaluator_;
  Reasons& reasons_;
  TermMap<Term> results_;
};

}  // namespace

void require_true(TermSpan formulas, Evaluator& evaluator) {
  for (Term formula : formulas)
    if (!evaluator.holds(formula))
      throw Failure{.code = EVAL_NO_IMPLICANT, .term1 = formula.handle()};
}

Terms implicant(TermSpan formulas, Evaluator& evaluator) {
  return implicant(formulas, evaluator, never);
}

Terms implicant(TermSpan formulas, Evaluator& evaluator, std::function<bool(Term)> stays_whole) {
  require_true(formulas, evaluator);
  Reasons reasons(evaluator, stays_whole);
  for (Term formula : formulas) reasons.add(formula);
  Branches branches(evaluator, reasons);
  Terms literals;
  for (Term t = reasons.next(); !t.is_null(); t = reasons.next()) {
    const bool is_conjunction = t.is_negated() && t[0].kind() == NORVI_OR_TERM;
    const bool is_open = is_conjunction || !stays_whole(t);
    if (is_open && is_connective(t.positive()))
      reasons.explain(t);
    else if (is_open && t.has(kChoices))
      reasons.add(branches.follow(t.positive()));
    else
      literals.push_back(t);
  }
  return literals;
}

Terms support(TermSpan terms, Evaluator& evaluator) {
  Reasons reasons(evaluator, never);
  for (Term t : terms) {
    evaluator(t.positive());  // for its failure on a term that has no value
    reasons.add(t);
  }
  Terms unknowns;
  for (Term t = reasons.next(); !t.is_null(); t = reasons.next()) {
    if (t.positive().is_unknown())
      unknowns.push_back(t.positive());
    else
      reasons.explain(t);
  }
  return unknowns;
}

}  // namespace norvi
