#include "projection/linear/reals.hpp"

#include <algorithm>
#include <tuple>

#include "projection/linear/rows.hpp"

namespace norvi::linear {
namespace {

// Beyond these, resolving every pair of bounds costs more than the cases it saves.
constexpr size_t kMostGrowth = 10;
constexpr size_t kMostConstraints = 1000;

/// Steps that lose nothing come first: each may spare a later variable a choice.
std::optional<std::tuple<bool, int, int>> cost(Term x, const Tally& tally) {
  if (x.type().is_int() || (tally.powers > 0 && tally.equations == 0)) return std::nullopt;
  return std::tuple(tally.products + tally.powers > 0, tally.cases(), tally.total);
}

class RealElimination {
 public:
  RealElimination(TermSpan literals, Elimination& elimination)
      : constraints_(literals, elimination), evaluator_(elimination.evaluator()) {}

  Terms run() {
    for (Term x; !(x = next_variable()).is_null();) eliminate(take_rows(x));
    constraints_.prune();
    return constraints_.to_literals();
  }

 private:
  /// A choice among bounds is worth the search for those that need not be among them.
  Term next_variable() {
    const Term x = constraints_.cheapest(cost);
    if (x.is_null() || constraints_.tally(x).cases() <= 1 || !is_pruned_) return x;
    is_pruned_ = constraints_.prune();
    return constraints_.cheapest(cost);
  }

  /// A row whose slope vanishes in the model says nothing of x there, and is settled at once.
  Rows take_rows(Term x) {
    Rows rows;
    for (Constraint& constraint : constraints_.take(x)) {
      Row row(std::move(constraint), x, evaluator_);
      if (row.is_linear() && row.side == 0) {
        constraints_.add(row.slope(), Relation::Zero);
        constraints_.add(row.coefficients[0], row.relation);
      } else {
        rows.push_back(std::move(row));
      }
    }
    return rows;
  }

  void eliminate(const Rows& rows) {
    if (const Row* equation = simplest_equation(rows)) return solve(*equation, rows);
    if (std::ranges::all_of(rows, &Row::is_linear)) return resolve(rows);
    for (const Row& row : rows) constraints_.add(row.polynomial, row.relation);
  }

  void solve(const Row& equation, const Rows& rows) {
    const bool sign_matters = std::ranges::any_of(
        rows, [](const Row& row) { return row.is_bound() && row.coefficients.size() % 2 == 0; });
    const Fraction root = equation.root();
    constraints_.add(root.denominator, sign_matters ? Relation::Positive : Relation::NonZero);
    for (const Row& row : rows)
      if (&row != &equation) constraints_.add(value_at(row.coefficients, root), row.relation);
  }

  void resolve(const Rows& rows) {
    const int side = sparser_side(rows);
    if (side == 0) {
      for (const Row& row : rows) keep_slope(row);
      return;
    }
    if (can_afford_all_pairs(rows)) return resolve_all_pairs(rows);
    const Row& bound = tightest_bound(rows, side, evaluator_);
    // The bound itself may be a value that a disequality forbids, unless the model has x there.
    const bool is_attained =
        bound.relation == Relation::NonNegative && (std::ranges::all_of(rows, &Row::is_bound) ||
                                                    bound.polynomial.value(evaluator_).sign() == 0);
    if (is_attained) return solve(bound, rows);
    approach(bound, rows);
  }

  bool can_afford_all_pairs(const Rows& rows) const {
    const auto is_plain = [](const Row& row) {
      return row.is_bound() && row.slope().is_constant();
    };
    const size_t lower = std::ranges::count(rows, 1, &Row::side);
    const size_t pairs = lower * (rows.size() - lower);
    return is_pruned_ && pairs <= kMostGrowth * rows.size() &&
           constraints_.size() + pairs <= kMostConstraints && std::ranges::all_of(rows, is_plain);
  }

  void resolve_all_pairs(const Rows& rows) {
    for (const Row& lower : rows) {
      if (lower.side < 0) continue;
      const Fraction root = lower.root();
      for (const Row& upper : rows)
        if (upper.side < 0)
          constraints_.add(value_at(upper.coefficients, root),
                           std::max(lower.relation, upper.relation));
    }
  }

  /// Puts x just inside the bound, where no disequality can fail.
  void approach(const Row& bound, const Rows& rows) {
    const Fraction root = bound.root();
    for (const Row& row : rows) {
      keep_slope(row);
      if (&row != &bound && row.is_bound())
        constraints_.add(value_at(row.coefficients, root),
                         row.side == bound.side ? Relation::NonNegative : Relation::Positive);
    }
  }

  void keep_slope(const Row& row) {
    constraints_.add(row.side > 0 ? row.slope() : -row.slope(),
                     row.is_bound() ? Relation::Positive : Relation::NonZero);
  }

  Constraints constraints_;
  Evaluator& evaluator_;
  /// Whether pruning has kept up so far, without which all pairs would multiply out of hand.
  bool is_pruned_ = true;
};

}  // namespace

Terms eliminate_reals(TermSpan literals, Elimination& elimination) {
  return RealElimination(literals, elimination).run();
}

}  // namespace norvi::linear
