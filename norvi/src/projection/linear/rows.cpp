/*
 * Reads constraints as polynomials in one variable, takes from the model which side a linear one
 * bounds, and picks the equation to solve or the bound to use.
 */
#include "projection/linear/rows.hpp"

#include <algorithm>
#include <tuple>

namespace norvi::linear {

// Coefficients are read from the member, not the moved-from argument, so polynomial must stay
// declared before them.
Row::Row(Constraint original, Term x, Evaluator& evaluator)
    : polynomial(std::move(original.polynomial)),
      relation(original.relation),
      coefficients(polynomial.coefficients_in(x)) {
  if (is_linear())
    side = slope().is_constant() ? sgn(slope().constant) : slope().value(evaluator).sign();
}

// A nonzero side makes the denominator positive in the model: -2x + 6 has side -1 and gives 6/2.
Fraction Row::root() const {
  if (side > 0) return {-coefficients[0], slope()};
  return {coefficients[0], -slope()};
}

const Row* simplest_equation(const Rows& rows) {
  const auto cost = [](const Row& row) {
    return std::tuple(row.slope().summands.size(), Integer(abs(row.slope().constant)),
                      row.polynomial.summands.size());
  };
  const Row* best = nullptr;
  for (const Row& row : rows)
    if (row.relation == Relation::Zero && row.is_linear() && (!best || cost(row) < cost(*best)))
      best = &row;
  return best;
}

int sparser_side(const Rows& rows) {
  size_t lower = 0;
  size_t upper = 0;
  for (const Row& row : rows)
    if (row.is_bound()) ++(row.side > 0 ? lower : upper);
  if (lower == 0 || upper == 0) return 0;
  return lower <= upper ? 1 : -1;
}

// Needs at least one bound on that side.
const Row& tightest_bound(const Rows& rows, int side, Evaluator& evaluator) {
  std::vector<const Row*> bounds;
  for (const Row& row : rows)
    if (row.is_bound() && row.side == side) bounds.push_back(&row);
  if (bounds.size() == 1) return *bounds[0];
  std::vector<std::pair<Real, bool>> slacks;
  for (const Row* row : bounds) {
    // This is x minus the root: at x = 5, 2x - 6 gives 4/2 = 2. On equal distances false sorts
    // first, so a strict bound wins.
    const Real distance = row->polynomial.value(evaluator) / row->slope().value(evaluator);
    slacks.emplace_back(side > 0 ? distance : -distance, row->relation != Relation::Positive);
  }
  return *bounds[std::ranges::min_element(slacks) - slacks.begin()];
}

}  // namespace norvi::linear
