#include "engines/z3/solved_form.hpp"

#include <algorithm>

#include "models/evaluator.hpp"
#include "terms/rebuild.hpp"
#include "terms/sum.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

/// A solution is put in wherever its unknown occurs, so a long one would make every use long: a
/// chain of sums of inputs would grow quadratically.
constexpr size_t kLongestSolution = 16;

struct Summand {
  Term unknown;
  Rational coefficient;
};

/// The summands of a linear polynomial over unknowns, or nothing if it is another polynomial.
std::vector<Summand> linear_summands(Term p) {
  if (p.is_unknown()) return {{p, 1}};
  if (p.kind() != NORVI_ARITH_SUM || p.constant_part() != 0) return {};
  std::vector<Summand> summands;
  for (size_t i = 0; i < p.arity(); ++i) {
    if (!p[i].is_unknown()) return {};
    summands.push_back({p[i], p.coefficient(i)});
  }
  return summands;
}

}  // namespace

void SolvedForm::hold(Term conjunct) {
  if (!held_.insert(conjunct)) return;
  const Term rest = reduced(conjunct);
  if (rest != true_term && !solve(rest)) unsolved_.push_back(conjunct);
}

bool SolvedForm::hold_solved(Term conjunct, const std::function<bool(Term)>& is_new) {
  if (held_.contains(conjunct) || !solve(reduced(conjunct), is_new)) return false;
  held_.insert(conjunct);
  return true;
}

Term SolvedForm::reduced(Term conjunct) const {
  TermMap<Term> memo;
  return substitute(conjunct, memo);
}

/// Of an equality `p = c` over unknowns, solves for the newest unknown that the solution keeps
/// integral: an integer only where its coefficient is a unit and all else is integral too.
bool SolvedForm::solve(Term equality, const std::function<bool(Term)>& is_new) {
  if (equality.kind() != NORVI_EQ_TERM || equality[1].kind() != NORVI_ARITH_CONSTANT) return false;
  const std::vector<Summand> summands = linear_summands(equality[0]);
  if (summands.empty() || summands.size() > kLongestSolution + 1) return false;
  const Rational& constant = equality[1].number();
  const bool is_integral = is_integer(constant) && std::ranges::all_of(summands, [](auto& s) {
                             return s.unknown.type().is_int() && is_integer(s.coefficient);
                           });
  const auto solvable = [&](const Summand& s) {
    if (kept_.contains(s.unknown) || (is_new && !is_new(s.unknown))) return false;
    return s.unknown.type().is_real() || (is_integral && abs(s.coefficient) == 1);
  };
  const auto chosen = std::ranges::find_if(summands.rbegin(), summands.rend(), solvable);
  if (chosen == summands.rend()) return false;
  const Term unknown = chosen->unknown;
  Sum solution(unknown.type());
  solution.add_constant(constant);
  for (const Summand& s : summands) {
    if (s.unknown == unknown) continue;
    solution.add(s.unknown, -s.coefficient);
    kept_.insert(s.unknown);
  }
  solved_.push_back(unknown);
  solutions_.push_back(solution.scale(1 / chosen->coefficient).to_term());
  solution_of_.emplace(unknown, solutions_.back());
  signature_ |= unknown.signature();
  return true;
}

Term SolvedForm::substitute(Term root, TermMap<Term>& memo) const {
  // Every path to Z3 comes this way, most of them with nothing to put in.
  if ((root.signature() & signature_) == 0) return root;
  const auto done = [&](Term t) {
    if ((t.signature() & signature_) == 0) return true;
    return memo.contains(t.positive());
  };
  const auto result = [&](Term t) {
    if ((t.signature() & signature_) == 0) return t;
    return memo.at(t.positive()).negated_if(t.is_negated());
  };
  walk_post_order(root, done, [&](Term t) {
    // The walk comes to a negation after its operand, which has the result.
    if (t.is_negated()) return;
    if (t.is_unknown()) {
      const Term* solution = solution_of_.find(t);
      memo.emplace(t, solution ? *solution : t);
      return;
    }
    Terms children;
    children.reserve(t.arity());
    for (Term child : t.children()) children.push_back(result(child));
    memo.emplace(t, std::ranges::equal(children, t.children()) ? t : rebuild(t, children));
  });
  return result(root);
}

Model SolvedForm::completed(Model model) const {
  std::vector<std::pair<Term, Value>> values;
  TermSet seen;
  for (Term solution : solutions_)
    walk_pre_order(TermSpan(&solution, 1), seen, [&](Term t) {
      if (t.is_unknown() && !model.defines(t)) values.emplace_back(t, model.value(t));
      return true;
    });
  for (const auto& [unknown, value] : values) model.set(unknown, value);
  Evaluator evaluator(model);
  values.clear();
  for (size_t i = 0; i < solved_.size(); ++i)
    values.emplace_back(solved_[i], evaluator(solutions_[i]));
  std::ranges::sort(values, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [unknown, value] : values) model.set(unknown, value);
  return model;
}

}  // namespace norvi
