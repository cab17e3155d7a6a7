#include "engines/covering/search.hpp"

#include <algorithm>

#include "base/failure.hpp"

#include "engines/covering/cover.hpp"
#include "engines/covering/skeleton.hpp"
#include "projection/nonlinear/indeterminates.hpp"
#include "terms/substitution.hpp"

namespace norvi::covering {
namespace {

using nonlinear::Polynomial;

/// The search recurses on the variables, and its monomials are dense in them.
constexpr size_t kMaxVariables = 1000;

struct LimitMet {};

Terms with_constants(TermSpan formulas, const Model& model) {
  Terms unknowns, constants;
  for (Term t : model.defined_terms()) {
    if (model.constant(t).is_null()) continue;
    unknowns.push_back(t);
    constants.push_back(model.constant(t));
  }
  Substitution substitute(unknowns, constants);
  Terms results;
  for (Term formula : formulas) results.push_back(substitute(formula));
  return results;
}

class Search {
 public:
  Search(TermSpan formulas, Model& model, Limits limits, nonlinear::AlgebraicMemo* memo)
      : model_(model),
        limits_(limits),
        memo_(memo ? memo : &own_memo_),
        skeleton_(with_constants(formulas, model)) {
    if (unknowns().size() > kMaxVariables) throw Failure{.code = MDL_GEN_NONLINEAR};
    for (Term atom : skeleton_.atoms()) polynomials_.push_back(indeterminates_.polynomial(atom));
    for (Term t : unknowns()) values_.push_back(model.value(t).real());
    choose_order();
    sort_atoms();
  }

  smt_status_t run() {
    if (refute(0)) return STATUS_UNSAT;
    skeleton_.extend(model_);
    for (Variable x : order_) model_.set(unknowns()[x], Value(values_[x]));
    return STATUS_SAT;
  }

 private:
  const Terms& unknowns() const { return indeterminates_.terms(); }

  /// Brown's rule of thumb: the variables that are dearest to project get their values first.
  void choose_order() {
    std::vector<std::pair<long, long>> costs(unknowns().size());
    for (const Polynomial& p : polynomials_)
      for (Variable x : p.variables())
        costs[x] = {std::max(costs[x].first, p.degree(x)), costs[x].second + 1};
    for (Variable x = 0; x < costs.size(); ++x)
      if (!model_.defines(unknowns()[x])) order_.push_back(x);
    const auto cost = [&](Variable x) { return costs[x]; };
    if (limits_.cheapest_first)
      std::ranges::stable_sort(order_, std::less(), cost);
    else
      std::ranges::stable_sort(order_, std::greater(), cost);
  }

  void sort_atoms() {
    std::vector<size_t> depth_of(unknowns().size());
    for (size_t i = 0; i < order_.size(); ++i) depth_of[order_[i]] = i + 1;
    decided_at_.resize(order_.size() + 1);
    for (size_t atom = 0; atom < polynomials_.size(); ++atom) {
      size_t depth = 0;
      for (Variable x : polynomials_[atom].variables()) depth = std::max(depth, depth_of[x]);
      decided_at_[depth].push_back(atom);
    }
  }

  /// Why the values of the first `depth` variables extend to no model; nothing if they now do.
  std::optional<Reason> refute(size_t depth) {
    const Sample sample(values_, memo_);
    const size_t earlier = truths_.size();
    std::optional<Reason> reason = conflict(depth, sample);
    if (!reason && depth < order_.size()) reason = cover(depth, sample);
    truths_.resize(earlier);
    return reason;
  }

  std::optional<Reason> conflict(size_t depth, const Sample& sample) {
    for (size_t atom : decided_at_[depth]) {
      spend(polynomials_[atom].size() * over_field(sample.field_degree(polynomials_[atom])));
      const int sign = sample.sign(polynomials_[atom]);
      const bool is_equation = skeleton_.atoms()[atom].kind() == NORVI_EQ_TERM;
      truths_.emplace_back(atom, is_equation ? sign == 0 : sign >= 0);
    }
    spend(1 + truths_.size() / 8);
    const auto core = skeleton_.conflict(truths_);
    if (!core) return std::nullopt;
    Invariants blamed(sample);
    if (depth > 0)
      for (size_t atom : *core) blamed.keep(polynomials_[atom], nonlinear::kConnected);
    return blamed.list();
  }

  std::optional<Reason> cover(size_t depth, const Sample& sample) {
    const Variable x = order_[depth];
    Cover failing(x);
    while (std::optional<Real> value = failing.gap()) {
      values_[x] = std::move(*value);
      const std::optional<Reason> reason = refute(depth + 1);
      if (!reason) return std::nullopt;
      const Sample moved = sample.moved(x, values_[x]);
      for (const auto& [p, need] : *reason)
        spend(cost_of_projecting(p) + cost_of_isolating(p, x, moved));
      failing.exclude(*reason, moved);
    }
    return depth == 0 ? Reason() : failing.reason(sample);
  }

  /// Paid before the work is done, since a single resultant can take for ever.
  static uint64_t cost_of_projecting(const Polynomial& p) {
    return p.size() * p.total_degree() * p.total_degree();
  }

  /// Over an algebraic sample, on top of the rest. Most samples are rational.
  static uint64_t cost_of_isolating(const Polynomial& p, Variable x, const Sample& sample) {
    if (p.degree(x) < 1) return 0;
    return p.size() * (p.degree(x) + 1) * (over_field(sample.field_degree(p, x)) - 1);
  }

  /// Computing over the field that an algebraic sample spans costs ever more with its degree:
  /// isolating the roots of polynomials of degree one in a variable took up to 2 ms over fields
  /// of degree 16 and 18, and 300 ms over one of degree 36.
  static uint64_t over_field(uint64_t degree) { return degree * degree * degree; }

  /// An unlimited search is never charged.
  void spend(uint64_t work) {
    if (limits_.stop || (limits_.work != UINT64_MAX && work > limits_.work)) throw LimitMet();
    if (limits_.work != UINT64_MAX) limits_.work -= work;
  }

  Model& model_;
  Limits limits_;
  nonlinear::AlgebraicMemo own_memo_;
  nonlinear::AlgebraicMemo* memo_;
  Skeleton skeleton_;
  nonlinear::Indeterminates indeterminates_{skeleton_.atoms()};
  std::vector<Polynomial> polynomials_;
  std::vector<Real> values_;
  /// Of the variables that are not held.
  std::vector<Variable> order_;
  /// The atoms that get their truth value at each depth.
  std::vector<std::vector<size_t>> decided_at_;
  std::vector<std::pair<size_t, bool>> truths_;
};

}  // namespace

smt_status_t search(TermSpan formulas, Model& model, Limits limits,
                    nonlinear::AlgebraicMemo* memo) try {
  return Search(formulas, model, limits, memo).run();
} catch (const LimitMet&) {
  return STATUS_UNKNOWN;
}

}  // namespace norvi::covering
