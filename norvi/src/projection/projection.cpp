// A projection is a chain of stages from literals to literals, where any formula
// without eliminated terms counts as one. Each keeps them true in the model
// and strong enough to imply the last stage's, for some values of what it removed.
#include "projection/projection.hpp"

#include <algorithm>

#include "models/implicant.hpp"
#include "projection/elimination.hpp"
#include "projection/linear/constraints.hpp"
#include "projection/linear/integers.hpp"
#include "projection/linear/reals.hpp"
#include "projection/nonlinear/cell.hpp"
#include "projection/purification.hpp"
#include "projection/replacement.hpp"

namespace norvi {
namespace {

/// A cell is far narrower than the literals it is built from, so it gets only those that need it.
Terms eliminate_nonlinear_reals(Terms literals, Elimination& elimination) {
  Terms reals = elimination.variables_in(literals);
  std::erase_if(reals, [](Term x) { return x.type().is_int(); });
  if (reals.empty()) return literals;
  const auto is_real = [](Term x) { return x.type().is_real(); };
  const auto involved = std::ranges::stable_partition(literals, [&](Term literal) {
    return std::ranges::none_of(elimination.variables_in({&literal, 1}), is_real);
  });
  const Terms cell = project_cell(involved, elimination.evaluator(), reals);
  literals.erase(involved.begin(), involved.end());
  literals.insert(literals.end(), cell.begin(), cell.end());
  return linear::without_weaker_bounds(literals, elimination);
}

}  // namespace

Terms project(TermSpan formulas, const Model& model, TermSpan eliminated) {
  Elimination elimination(model, eliminated);
  Terms literals = elimination.implicant(formulas);
  literals = replace_outside_arithmetic(std::move(literals), elimination);
  literals = purify(literals, elimination);
  literals = replace_nonlinear_integers(std::move(literals), elimination);
  literals = linear::eliminate_reals(literals, elimination);
  literals = eliminate_nonlinear_reals(std::move(literals), elimination);
  if (elimination.variables_in(literals).empty()) return literals;
  // Eliminating the reals may have multiplied integers together.
  literals = replace_nonlinear_integers(std::move(literals), elimination);
  return linear::eliminate_integers(literals, elimination);
}

Terms substitute_values(TermSpan formulas, const Model& model, TermSpan eliminated) {
  Elimination elimination(model, eliminated);
  require_true(formulas, elimination.evaluator());
  return replace_by_values(formulas, elimination.variables_in(formulas), elimination.evaluator());
}

}  // namespace norvi
