// Constraints as one variable sees them, and the choice among its bounds that the reals and the
// integers make alike.
#pragma once

#include <vector>

#include "projection/linear/constraints.hpp"

namespace norvi::linear {

struct Row {
  Row(Constraint original, Term x, Evaluator& evaluator);

  bool is_linear() const { return coefficients.size() == 2; }
  bool is_bound() const { return relation >= Relation::NonNegative; }
  const Polynomial& slope() const { return coefficients[1]; }
  /// Where a linear row is zero.
  Fraction root() const;

  Polynomial polynomial;
  Relation relation;
  std::vector<Polynomial> coefficients;
  /// The sign of a linear row's slope in the model: 1 for a lower bound, -1 for an upper one.
  int side = 0;
};

using Rows = std::vector<Row>;

/// The linear equation that is best to solve, or null.
const Row* simplest_equation(const Rows& rows);

/// The side with fewer bounds, which leaves the fewest cases; 0 if there is a side with none.
int sparser_side(const Rows& rows);

/// The bound on that side that is nearest to the variable in the model, a strict one if several
/// are.
const Row& tightest_bound(const Rows& rows, int side, Evaluator& evaluator);

}  // namespace norvi::linear
