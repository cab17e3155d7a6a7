#include "projection/linear/reals.hpp"

#include <algorithm>
#include <tuple>

#include "projection/linear/rows.hpp"

namespace norvi::linear {
namespace {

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
    for (Term x; !(x = constraints_.cheapest(cost)).is_null();) eliminate(take_rows(x));
    return constraints_.to_literals();
  }

 private:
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
    const Row& bound = tightest_bound(rows, side, evaluator_);
    // The bound itself may be a value that a disequality forbids, unless the model has x there.
    const bool is_attained =
        bound.relation == Relation::NonNegative && (std::ranges::all_of(rows, &Row::is_bound) ||
                                                    bound.polynomial.value(evaluator_).sign() == 0);
    if (is_attained) return solve(bound, rows);
    approach(bound, rows);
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
};

}  // namespace

Terms eliminate_reals(TermSpan literals, Elimination& elimination) {
  return RealElimination(literals, elimination).run();
}

}  // namespace norvi::linear
