/*
 * Encodes the formulas once for a SAT solver, with one literal for each arithmetic atom, and then
 * tests partial truth assignments by assuming those literals.
 */
#include "engines/covering/skeleton.hpp"

#include "terms/boolean.hpp"
#include "terms/walk.hpp"

namespace norvi::covering {

Skeleton::Skeleton(TermSpan formulas) {
  TermSet seen;
  walk_pre_order(formulas, seen, [&](Term t) {
    const bool is_atom = t.arity() > 0 && t[0].type().is_arithmetic();
    if (is_atom) atoms_.push_back(t);
    // The walk stops at an atom, so nothing inside it becomes an atom of its own.
    return !is_atom;
  });
  for (Term atom : atoms_) {
    literals_.push_back(clauses.literal(blaster.abstract(atom)));
    // Later calls assume these literals again, so the solver must not eliminate them.
    solver.freeze(literals_.back());
  }
  for (Term formula : formulas) clauses.require(blaster.wire(formula));
}

std::optional<std::vector<size_t>> Skeleton::conflict(
    std::span<const std::pair<size_t, bool>> truths) {
  // Literal 7 is assumed as 7 if its atom is true and as -7 if it is false.
  const auto literal = [&](size_t atom, bool truth) { return (truth ? 1 : -1) * literals_[atom]; };
  for (const auto& [atom, truth] : truths) solver.assume(literal(atom, truth));
  if (status_of(solver.solve(), STATUS_UNKNOWN) == STATUS_SAT) return std::nullopt;
  std::vector<size_t> core;
  for (const auto& [atom, truth] : truths)
    if (solver.failed(literal(atom, truth))) core.push_back(atom);
  return core;
}

void Skeleton::extend(Model& model) {
  for (Term t : blaster.unknowns()) model.set(t, mk_bool(is_high(blaster.wire(t))));
}

}  // namespace norvi::covering
