// Only a true disjunction leaves a choice. Each waits until everything forced has been taken, by
// which time one of its children often has been, and then it costs nothing.
#include "models/implicant.hpp"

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

/// A guess at how many literals a formula brings.
size_t weight(Term formula) {
  const Term t = formula.positive();
  if (is_connective(t)) return 2 + t.arity();
  return t.has(kChoices) ? 2 : !t.is_unknown();
}

/// The terms that some values depend on, handed out one at a time. A formula is held in the
/// polarity that is true in the model.
class Reasons {
 public:
  explicit Reasons(Evaluator& evaluator) : evaluator_(evaluator) {}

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
      add(branch(node));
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

  const Term& branch(Term ite) { return ite.children()[evaluator_.holds(ite[0]) ? 1 : 2]; }

 private:
  Term best_disjunct(Term disjunction) {
    for (Term child : disjunction.children())
      if (taken_.contains(child)) return child;
    Term best;
    for (Term child : disjunction.children()) {
      // Past the first true child there may be some that have no value.
      if (!best.is_null() && (child.has(kVariables) || weight(child) >= weight(best))) continue;
      if (evaluator_.holds(child)) best = child;
    }
    return best;
  }

  Evaluator& evaluator_;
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
    Terms stack{root};
    while (!stack.empty()) {
      const Term t = stack.back();
      const size_t height = stack.size();
      if (!is_done(t))
        for (Term child : needed_children(t))
          if (!is_done(child)) stack.push_back(child);
      if (stack.size() > height) continue;
      if (!is_done(t)) results_.emplace(t, resolve(t));
      stack.pop_back();
    }
    return result(root);
  }

 private:
  bool is_done(Term t) const { return !t.has(kChoices) || results_.contains(t); }
  Term result(Term t) const { return t.has(kChoices) ? results_.at(t) : t; }

  TermSpan needed_children(Term t) {
    return t.kind() == NORVI_ITE_TERM ? TermSpan(&reasons_.branch(t), 1) : t.children();
  }

  Term resolve(Term t) {
    if (t.kind() == NORVI_ITE_TERM) {
      reasons_.add(t[0]);
      return result(reasons_.branch(t));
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
  require_true(formulas, evaluator);
  Reasons reasons(evaluator);
  for (Term formula : formulas) reasons.add(formula);
  Branches branches(evaluator, reasons);
  Terms literals;
  for (Term t = reasons.next(); !t.is_null(); t = reasons.next()) {
    if (is_connective(t.positive()))
      reasons.explain(t);
    else if (t.has(kChoices))
      reasons.add(branches.follow(t.positive()));
    else
      literals.push_back(t);
  }
  return literals;
}

Terms support(TermSpan terms, Evaluator& evaluator) {
  Reasons reasons(evaluator);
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
