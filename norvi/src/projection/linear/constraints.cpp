/*
 * Normalises comparisons into ranges over a shared variable part and keeps running tallies of how
 * eliminated variables occur in them. A polynomial is divided by its signed content to give the
 * key, and its constant becomes a bound, a point or a hole of that key's range. Each change to a
 * range is bracketed by removing its old share of the tallies and adding the new one. Taking a
 * variable, listing and pruning turn ranges back into constraints. The input must be true in the
 * model, which is why contradictions are not looked for.
 */
#include "projection/linear/constraints.hpp"

#include <algorithm>

#include "projection/linear/redundancy.hpp"
#include "terms/arithmetic_atoms.hpp"

namespace norvi::linear {
namespace {

/// Calls `visit(factor, exponent)` for each factor.
template <class Visit>
void for_each_factor(Term monomial, Visit visit) {
  if (monomial.kind() != NORVI_POWER_PRODUCT) return visit(monomial, 1u);
  for (size_t i = 0; i < monomial.arity(); ++i) visit(monomial[i], monomial.exponent(i));
}

uint32_t degree(const Summands& form, Term x) {
  uint32_t highest = 0;
  for (const Summand& summand : form)
    for_each_factor(summand.monomial, [&](Term factor, uint32_t exponent) {
      if (factor == x) highest = std::max(highest, exponent);
    });
  return highest;
}

/// A positive multiple of form - value.
Polynomial difference(Summands form, const Rational& value) {
  // Denominators are positive, so relations keep their direction: x + 2y with the value 3/2 gives
  // 2x + 4y - 3.
  if (!is_integer(value))
    for (Summand& summand : form) summand.coefficient *= value.get_den();
  return {std::move(form), -value.get_num()};
}

Term to_literal(const Constraint& constraint) {
  const Term t = constraint.polynomial.to_term();
  switch (constraint.relation) {
    case Relation::Zero: return mk_eq0(t);
    case Relation::NonZero: return !mk_eq0(t);
    case Relation::NonNegative: return mk_geq0(t);
    default: return mk_gt0(t);
  }
}

}  // namespace

void Constraints::Range::restrict(Relation relation, Rational value, bool is_upper,
                                  bool is_integral) {
  if (relation == Relation::Zero) {
    // An equation is at least as tight as what was there, so it replaces both bounds, and the
    // cleanup below then empties the holes.
    lower = upper = Bound{std::move(value), false};
  } else if (relation == Relation::NonZero) {
    // An integral form cannot take a fractional value, so such a disequality says nothing.
    if (!is_integral || is_integer(value)) holes.insert(std::move(value));
  } else {
    Bound bound{std::move(value), relation == Relation::Positive};
    const int inwards = is_upper ? -1 : 1;
    // Fractions go first, since rounding already makes them weak: x > 5/2 becomes x >= 3. A strict
    // whole bound moves by one instead, so x < 5 becomes x <= 4.
    if (is_integral && !is_integer(bound.value))
      bound = {is_upper ? floor(bound.value) : ceil(bound.value), false};
    else if (is_integral && bound.is_strict)
      bound = {bound.value + inwards, false};
    std::optional<Bound>& side = is_upper ? upper : lower;
    // Positive when the new bound lies further inwards than the old one. At equal values a strict
    // bound still replaces a weak one.
    const int gain = side ? inwards * sgn(bound.value - side->value) : 1;
    if (gain > 0 || (gain == 0 && bound.is_strict)) side = std::move(bound);
  }
  if (holes.empty()) return;
  // x >= 2 with x != 2 becomes x > 2. Holes at or beyond a bound are then implied and can go.
  if (lower && holes.contains(lower->value)) lower->is_strict = true;
  if (upper && holes.contains(upper->value)) upper->is_strict = true;
  if (lower) holes.erase(holes.begin(), holes.upper_bound(lower->value));
  if (upper) holes.erase(holes.lower_bound(upper->value), holes.end());
}

Constraints::Constraints(TermSpan literals, Elimination& elimination) : elimination_(elimination) {
  for (Term literal : literals) add(literal);
}

void Constraints::add(Term literal) {
  const Term atom = literal.positive();
  if (atom.kind() == NORVI_ARITH_GE_ATOM) {
    Polynomial p = Polynomial::of(atom[0]);
    if (literal.is_negated()) return add(-std::move(p), Relation::Positive);
    add(std::move(p), Relation::NonNegative);
  } else if (atom.kind() == NORVI_EQ_TERM && atom[0].type().is_arithmetic()) {
    add(difference(Polynomial::of(atom[0]).summands, atom[1].number()),
        literal.is_negated() ? Relation::NonZero : Relation::Zero);
  } else if (literal != true_term) {
    others_.insert(literal);
  }
}

void Constraints::add(Polynomial polynomial, Relation relation) {
  // Nothing remains to be recorded, as the caller vouches that the comparison holds in the model.
  if (polynomial.is_constant()) return;
  Summands& form = polynomial.summands;
  const bool is_upper = form[0].coefficient < 0;
  Integer divisor = content(form);
  // Dividing by a negative number makes the first coefficient positive and flips the side: -2x -
  // 4y + 6 >= 0 has divisor -2, key x + 2y and the upper bound 3.
  if (is_upper) divisor = -divisor;
  bool is_integral = true;
  uint64_t signature = 0;
  for (auto& [monomial, coefficient] : form) {
    if (divisor != 1) coefficient /= divisor;
    is_integral &= monomial.type().is_int();
    signature |= monomial.signature();
  }
  const auto [entry, is_new] = ranges_.try_emplace(std::move(form));
  Range& range = entry->second;
  // The old share must go before the range changes, because a second bound can turn two bounds
  // into an equation, which is tallied differently.
  if (!is_new) count(entry->first, range, -1);
  range.signature = signature;
  range.restrict(relation, ratio(-polynomial.constant, divisor), is_upper, is_integral);
  count(entry->first, range, 1);
}

void Constraints::count(const Summands& form, const Range& range, int step) {
  const bool is_equation = range.is_point();
  const bool is_linear = std::ranges::none_of(
      form, [](const Summand& s) { return s.monomial.kind() == NORVI_POWER_PRODUCT; });
  for (const Summand& summand : form)
    for_each_factor(summand.monomial, [&](Term x, uint32_t exponent) {
      if (!elimination_.is_eliminated(x)) return;
      Tally& tally = tallies_[x];
      tally.total += step;
      // An occurrence inside a product also counts as a power or a product, by its own exponent:
      // x^2 * y is a power for x and a product for y.
      if (x != summand.monomial) (exponent > 1 ? tally.powers : tally.products) += step;
      if (!is_equation) {
        const bool rises = summand.coefficient > 0;
        // A negative coefficient swaps the sides: y - x >= 0 bounds y from below but x from above.
        // A range with nothing but holes reaches only the total.
        if (range.lower) (rises ? tally.lower_bounds : tally.upper_bounds) += step;
        if (range.upper) (rises ? tally.upper_bounds : tally.lower_bounds) += step;
      } else if (is_linear || degree(form, x) == 1) {
        tally.equations += step;
        // A coefficient of 1 or -1 lets the equation be solved for x without a denominator.
        if (x == summand.monomial && abs(summand.coefficient) == 1) tally.unit_equations += step;
      }
    });
}

void Constraints::list(const Summands& form, const Range& range,
                       std::vector<Constraint>& constraints) {
  if (range.is_point())
    return constraints.push_back({difference(form, range.lower->value), Relation::Zero});
  const auto relation = [](const Bound& bound) {
    return bound.is_strict ? Relation::Positive : Relation::NonNegative;
  };
  if (range.lower)
    constraints.push_back({difference(form, range.lower->value), relation(*range.lower)});
  if (range.upper)
    constraints.push_back({-difference(form, range.upper->value), relation(*range.upper)});
  for (const Rational& hole : range.holes)
    constraints.push_back({difference(form, hole), Relation::NonZero});
}

std::vector<Constraint> Constraints::take(Term x) {
  std::vector<Constraint> taken;
  std::erase_if(ranges_, [&, bit = x.signature()](const auto& entry) {
    const auto& [form, range] = entry;
    // The signature is a cheap filter. Different terms may share bits, so degree() decides, and it
    // also finds x inside products.
    if (!(range.signature & bit) || degree(form, x) == 0) return false;
    list(form, range, taken);
    // The tallies of the other variables in this form must drop as well, since the entry is about
    // to be erased.
    count(form, range, -1);
    return true;
  });
  return taken;
}

std::vector<Constraint> Constraints::all() const {
  std::vector<Constraint> constraints;
  for (const auto& [form, range] : ranges_) list(form, range, constraints);
  return constraints;
}

bool Constraints::prune() {
  if (budget_ < 0) return false;
  std::vector<Constraint> constraints = all();
  const size_t before = constraints.size();
  const bool is_complete = remove_implied_bounds(constraints, elimination_.evaluator(), budget_);
  if (constraints.size() < before) {
    // Both are rebuilt by add(). Keeping the old tallies would count the surviving ranges twice.
    // The literals in others_ are not affected.
    ranges_.clear();
    tallies_.clear();
    for (auto& [polynomial, relation] : constraints) add(std::move(polynomial), relation);
  }
  return is_complete;
}

Terms Constraints::to_literals() const {
  Terms literals(others_.begin(), others_.end());
  for (const Constraint& constraint : all()) literals.push_back(to_literal(constraint));
  return literals;
}

Terms without_weaker_bounds(TermSpan literals, Elimination& elimination) {
  // Construction alone merges the bounds; no variable is eliminated here.
  return Constraints(literals, elimination).to_literals();
}

}  // namespace norvi::linear
