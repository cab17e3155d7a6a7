/*
 * Eliminates integer variables one by one, passing what remains between a store of comparisons and
 * a store of congruences. For the cheapest variable it takes out everything that mentions it, then
 * either substitutes a value or records a condition under which a solution exists. Both routes
 * write back results without the variable, so the loop ends. Variables left in congruences alone
 * come second, and only then do the congruences become literals.
 */
#include "projection/linear/integers.hpp"

#include <algorithm>
#include <tuple>

#include "projection/linear/congruences.hpp"
#include "projection/linear/rows.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"

namespace norvi::linear {
namespace {

/// Steps that add no congruence come first, then the other equations, then the fewest cases.
std::optional<std::tuple<bool, bool, int, int>> cost(Term, const Tally& tally) {
  // Tuples compare left to right with false first. A unit equation starts (false, false), a
  // variable unbounded on one side (false, true), and 2x = y starts (true, false).
  return std::tuple(tally.unit_equations == 0 && tally.cases() > 0, tally.equations == 0,
                    tally.cases(), tally.total);
}

class IntegerElimination {
 public:
  IntegerElimination(TermSpan literals, Elimination& elimination)
      : constraints_(literals, elimination),
        elimination_(elimination),
        evaluator_(elimination.evaluator()) {}

  Terms run() {
    for (Term x; !(x = constraints_.cheapest(cost)).is_null();) eliminate(x);
    for (Term x; !(x = congruences_.any_variable(elimination_)).is_null();) eliminate(x);
    for (Term literal : congruences_.to_literals()) constraints_.add(literal);
    constraints_.prune();
    return constraints_.to_literals();
  }

 private:
  void eliminate(Term x) {
    Rows rows;
    for (Constraint& constraint : constraints_.take(x))
      rows.emplace_back(over_integers(std::move(constraint)), x, evaluator_);
    const Congruence congruence = congruences_.take(x);
    if (const Row* equation = simplest_equation(rows))
      return substitute(equation->root(), rows, congruence);
    // With one side free, x can move past every bound and disequality, so only the congruence
    // needs a solution.
    if (sparser_side(rows) == 0) return require_solvable(congruence);
    for (Row& row : rows)
      if (!row.is_bound()) row = Row(over_integers(one_side_of(row.polynomial)), x, evaluator_);
    // The sides are counted again because splitting disequalities may have added bounds to either.
    const Row& bound = tightest_bound(rows, sparser_side(rows), evaluator_);
    if (!add_dark_shadow(bound, rows, congruence))
      substitute(first_solution(bound, congruence), rows, congruence);
  }

  Constraint one_side_of(const Polynomial& nonzero) {
    return {nonzero.value(evaluator_).sign() > 0 ? nonzero : -nonzero, Relation::Positive};
  }

  /// An equivalent equation or weak bound on integers alone: kept reals go under a floor.
  Constraint over_integers(Constraint constraint) {
    auto& [polynomial, relation] = constraint;
    // A disequality stays whole until eliminate() needs a side, as an equation may settle x first.
    if (relation == Relation::NonZero) return constraint;
    const auto reals = std::ranges::stable_partition(
        polynomial.summands, [](const Summand& s) { return s.monomial.type().is_int(); });
    if (!reals.empty()) {
      const Term real_part = Polynomial({reals.begin(), reals.end()}, 0).to_term();
      polynomial.summands.erase(reals.begin(), reals.end());
      // An integer sum equals minus the real part only if that part is whole, and then its floor
      // is exact.
      if (relation == Relation::Zero) constraints_.add(mk_is_int(real_part));
      // A strict bound needs the ceiling: for whole n, n + 2.5 > 0 means n + 3 > 0, while n + 2.5
      // >= 0 means n + 2 >= 0.
      const Term rounded = relation == Relation::Positive ? mk_neg(mk_floor(mk_neg(real_part)))
                                                          : mk_floor(real_part);
      polynomial = polynomial + Polynomial::of(rounded);
    }
    if (relation == Relation::Positive) {
      polynomial.constant -= 1;
      relation = Relation::NonNegative;
    }
    return constraint;
  }

  void substitute(const Fraction& x, const Rows& rows, const Congruence& congruence) {
    const Integer& denominator = x.denominator.constant;
    // The root must be whole. For 2x = y + 1 and 3 | x + 1, this adds 2 | y + 1, and the next step
    // adds 6 | y + 3.
    congruences_.add(denominator, x.numerator);
    congruences_.add(congruence.modulus * denominator,
                     value_at({congruence.rest, congruence.slope}, x));
    for (const Row& row : rows) constraints_.add(value_at(row.coefficients, x), row.relation);
  }

  void require_solvable(const Congruence& congruence) {
    // 6 | 4x + y has a solution x exactly when 2 | y.
    congruences_.add(gcd(congruence.modulus, congruence.slope), congruence.rest);
  }

  /// The model's value, moved towards the bound by as many whole periods as fit.
  Fraction first_solution(const Row& bound, const Congruence& congruence) {
    Fraction x = bound.root();
    const Integer slack = bound.polynomial.value(evaluator_).rational().get_num();
    // Whole periods keep the congruence true. With 2x >= 5, x = 9 and period 3, the slack 13
    // leaves 1 modulo 6, so x becomes (5 + 1) / 2 = 3.
    x.numerator.constant += bound.side * (slack % (x.denominator.constant * congruence.period()));
    return x;
  }

  /// For a * x >= l and b * x <= u, the first solution past l has a * x < l + a * period, so it is
  /// within u if a * u - b * l > b * (a * period - 1) - a. Does nothing unless the model agrees.
  bool add_dark_shadow(const Row& bound, const Rows& rows, const Congruence& congruence) {
    const Fraction root = bound.root();
    const Integer& a = root.denominator.constant;
    const Integer reach = a * congruence.period() - 1;
    std::vector<Polynomial> shadow;
    for (const Row& row : rows) {
      Polynomial& gap = shadow.emplace_back(value_at(row.coefficients, root));
      if (row.side == bound.side) continue;
      // With a = 1 and period 1 this subtracts 0, so nothing is lost. With a = 2, a slope of 3 and
      // period 1 it subtracts 2.
      gap.constant -= abs(row.slope().constant) * reach - a + 1;
      if (gap.value(evaluator_).sign() < 0) return false;
    }
    // Stored only after the whole loop has passed, so that a failed attempt leaves no trace before
    // the fallback.
    for (Polynomial& gap : shadow) constraints_.add(std::move(gap), Relation::NonNegative);
    require_solvable(congruence);
    return true;
  }

  Constraints constraints_;
  Congruences congruences_;
  Elimination& elimination_;
  Evaluator& evaluator_;
};

}  // namespace

Terms eliminate_integers(TermSpan literals, Elimination& elimination) {
  return IntegerElimination(literals, elimination).run();
}

}  // namespace norvi::linear
