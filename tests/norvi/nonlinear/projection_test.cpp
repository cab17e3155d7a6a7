// Projections of polynomial constraints, judged by known answers and by fresh satisfiability checks
// at other points.
#include <random>

#include "reals.hpp"

namespace reals {
namespace {

using Terms = std::vector<term_t>;

// The formula must be true in the model. The result is the conjunction of the literals that the
// projection gives, checked to hold at the model's own point and to be free of the eliminated
// unknowns.
Expr project(model_t* model, Expr formula, const Terms& eliminated) {
  term_vector_t literals;
  norvi_init_term_vector(&literals);
  EXPECT_EQ(norvi_generalize_model(model, formula.term, eliminated.size(), eliminated.data(),
                                   NORVI_GEN_BY_PROJ, &literals),
            0);
  const Expr result = Expr::of(norvi_and(literals.size, literals.data));
  norvi_delete_term_vector(&literals);

  EXPECT_TRUE(holds(model, result));
  // One fresh unknown stands in for all the eliminated ones: if any were left in the result, the
  // substitution would give a different term.
  const Terms others(eliminated.size(), new_real().term);
  EXPECT_EQ(norvi_subst_term(others.size(), eliminated.data(), others.data(), result.term),
            result.term);
  return result;
}

std::string text(Expr e) {
  char* printed = norvi_term_to_string(e.term, 100, 100, 0);
  std::string result = printed;
  norvi_free_string(printed);
  return result;
}

class NonLinearProjection : public RealTest {
 protected:
  Expr a = new_real();
  Expr b = new_real();
  Expr c = new_real();
  Expr x = new_real();
  Expr y = new_real();
};

// Covering every model visits the degenerate points too, and ends only if the results are finitely
// many.
TEST_F(NonLinearProjection, ProjectionsAddUpToTheKnownShadow) {
  const Expr cubic = power(x, 3) + a * x + b;
  // Negative exactly when the cubic has three distinct real roots: a = -3, b = 1 gives -108 + 27 =
  // -81. Just then is there a root where the cubic falls, the middle one.
  const Expr cubic_discriminant = 4 * power(a, 3) + 27 * b * b;
  // Each formula is paired with the condition on a, b and c under which some x and y satisfy it.
  // For example, x + y reaches at most the root of 2 on the unit disc, hence a * a <= 2.
  const std::pair<Expr, Expr> cases[] = {
      {a * x * x + b * x + c == 0,
       (a != 0 && 4 * a * c <= b * b) || (a == 0 && (b != 0 || c == 0))},
      {x * x + y * y + a * a < 1, a * a < 1},
      {x * x + y * y <= 1 && x + y == a, a * a <= 2},
      {x * x == 2 && a < x, a < 0 || a * a < 2},
      {x * y == 1 && x + y == a, 4 <= a * a},
      {a * x * x + b * x + c != 0, a != 0 || b != 0 || c != 0},
      {x * x * a == b * b && x != 0, (0 < a && b != 0) || (a == 0 && b == 0)},
      {a == x * y && b == x && c == y * y, a * a == b * b * c && 0 <= c},
      {cubic == 0 && 3 * x * x + a == 0, cubic_discriminant == 0},
      {cubic == 0 && 3 * x * x + a < 0, cubic_discriminant < 0},
      {cubic < 0 && 0 < x, b < 0 || cubic_discriminant < 0},
      {power(x, 4) + a * x + b <= 0, 256 * power(b, 3) <= 27 * power(a, 4)},
      {a * power(x, 3) + b == 0 && 0 < x, a * b < 0 || (a == 0 && b == 0)},
      {power(x, 4) + power(y, 4) <= 1 && a == power(x, 3) - 2, -3 <= a && a <= -1},
      {power(x, 3) == a && power(x, 4) < 2, power(a, 4) < 8},
      {power(x, 4) == 2 && a < x, a < 0 || power(a, 4) < 2},
      {power(x, 4) == b && a < x, 0 <= b && (a < 0 || power(a, 4) < b)},
  };
  for (const auto& [formula, shadow] : cases) {
    SCOPED_TRACE(text(formula));
    Expr covered = Expr::of(norvi_false());
    int rounds = 0;
    // Each model lies outside the cells found so far, and project checks that its cell contains
    // that model, so every round covers something new.
    while (model_t* model = model_of(formula && !covered)) {
      ASSERT_LT(++rounds, 100);
      const Expr cell = project(model, formula, {x.term, y.term});
      // A cell may not reach beyond the shadow; together with the check after the loop, this makes
      // the union of the cells equal to it.
      ASSERT_FALSE(model_of(cell && !shadow)) << text(cell);
      covered = covered || cell;
    }
    EXPECT_FALSE(model_of(shadow && !covered)) << text(covered);
  }
}

/// Small coefficients and coordinates make roots coincide and coefficients vanish often.
class RandomProjection : public NonLinearProjection {
 protected:
  // Both ends are included: pick(-2, 2) adds a remainder from 0 to 4 to -2. Unlike
  // uniform_int_distribution, this gives the same numbers with every standard library.
  int pick(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }

  Expr polynomial(int max_degree) {
    // Listing x three times makes it half of the factors drawn.
    const Expr variables[] = {x, x, x, y, a, b};
    Expr sum = pick(-2, 2);
    for (int terms = pick(2, 3); terms > 0; --terms) {
      Expr product = pick(0, 1) ? pick(1, 2) : -1;
      for (int degree = pick(1, max_degree); degree > 0; --degree)
        product = product * variables[pick(0, 5)];
      sum = sum + product;
    }
    return sum;
  }

  model_t* point() {
    model_t* model = norvi_new_model();
    for (Expr v : {a, b, x, y}) {
      // The start of the interval, (1, 2) or (-2, -1), and so the sign of the root of 2 that v may
      // get.
      const int side = pick(0, 1) ? 1 : -2;
      if (pick(0, 5) == 0)
        set_root(model, v, {-2, 0, 1}, side, side + 1);
      else
        norvi_model_set_rational32(model, v.term, pick(-2, 2), pick(1, 2));
    }
    return model;
  }

  /// True in the model, and often tight there.
  Expr constraint(model_t* model, int max_degree) {
    Expr p = polynomial(max_degree);
    const term_t value = norvi_get_value_as_term(model, p.term);
    // Moves p to zero at the point, so that the atom's boundary passes through it. An irrational
    // value has no constant term to subtract and leaves p as it is.
    if (value != NULL_TERM && pick(0, 3) == 0) p = p - Expr::of(value);
    const Expr atoms[] = {p < 0, p <= 0, 0 < p, 0 <= p, p == 0};
    const Expr atom = atoms[pick(0, 4)];
    // Negating an atom that fails keeps the promise that the result is true in the model: if p is
    // 0 there, p < 0 becomes !(p < 0), which is tight.
    return holds(model, atom) ? atom : !atom;
  }

  /// Tries solutions of the cell on random half-lines.
  void expect_inside_shadow(Expr cell, Expr formula) {
    ctx_config_t* config = norvi_new_config();
    norvi_set_config(config, "solver-type", "mcsat");
    context_t* context = norvi_new_context(config);
    norvi_assert_formula(context, formula.term);
    // Only a and b are held at the values of the other point; the solver has to find x and y
    // itself.
    const term_t kept[] = {a.term, b.term};
    for (int i = 0; i < 8; ++i) {
      const Expr across = i % 2 ? a : b;
      const Expr along = i % 2 ? b : a;
      const Expr limit = pick(-4, 4);
      // Converting to Expr before dividing keeps the halves, where int division would turn 5 / 2
      // into 2.
      model_t* other = model_of(cell && across == Expr(pick(-6, 6)) / 2 &&
                                (pick(0, 1) ? along <= limit : limit <= along));
      // The cell may miss this half-line altogether, which is no failure. The tests compare
      // points_checked with a minimum so that they cannot pass on skipped tries alone.
      if (!other) continue;
      ++points_checked;
      ASSERT_EQ(norvi_check_context_with_model(context, nullptr, other, 2, kept), STATUS_SAT);
    }
  }

  int points_checked = 0;

 private:
  std::mt19937 random_{1};
};

TEST_F(RandomProjection, OtherPointsOfTheCellHaveSolutions) {
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    model_t* model = point();
    // Each constraint holds at the point, as project requires. The box added in odd rounds does
    // too, since point() picks coordinates between -2 and 2.
    Expr formula = constraint(model, 4) && constraint(model, 3) && constraint(model, 2);
    // Within a box, the shadow is seldom everything.
    if (round % 2) formula = formula && y * y <= 4 && x * x <= 4;
    const Expr cell = project(model, formula, {x.term, y.term});
    SCOPED_TRACE(text(formula) + " gives " + text(cell));
    ASSERT_NO_FATAL_FAILURE(expect_inside_shadow(cell, formula));
  }
  EXPECT_GT(points_checked, kRounds);
}

// Above degree two, signs alone no longer say on which side of a root a point lies: the resultants
// have the same signs in regions far apart, and the cell must tell those apart.
TEST_F(RandomProjection, CellsStayOnTheirSideOfARoot) {
  constexpr int kRounds = 60;
  // Says that the positive fourth root of 2 lies strictly between low and high. The signs matter
  // because fourth powers lose them: low = -3 is below the root although 81 > 2, and high = -3 is
  // not above it.
  const auto enclose_root = [](Expr low, Expr high) {
    return (low < 0 || power(low, 4) < 2) && 0 < high && 2 < power(high, 4);
  };
  for (int round = 0; round < kRounds; ++round) {
    const Expr left = pick(-2, 2) * power(a, 3) + pick(-2, 2) * a * b + pick(-2, 2) * b * b + a;
    const Expr right = pick(-2, 2) * a * a + pick(-2, 2) * a * b + pick(-3, 3) * b + pick(-2, 2);
    const Expr formula = power(x, 4) == 2 && left < x && x < right;
    // The value of a is fixed only to choose the model. It is not part of the formula projected,
    // so the cell may extend to other values of a.
    model_t* model = model_of(formula && a == Expr(pick(-6, 6)) / 2);
    if (!model) continue;
    const Expr cell = project(model, formula, {x.term});
    // The second half covers the negative root -r: left < -r < right is the same as -right < r <
    // -left.
    const Expr shadow = enclose_root(left, right) || enclose_root(0 - right, 0 - left);
    // A grid of 625 points, from -4 to 4 in thirds for both a and b. Cell and shadow have no other
    // unknowns, so evaluating them in a model is enough and no solver is called.
    for (int i = -12; i <= 12; ++i) {
      for (int j = -12; j <= 12; ++j) {
        model_t* other = norvi_new_model();
        norvi_model_set_rational32(other, a.term, i, 3);
        norvi_model_set_rational32(other, b.term, j, 3);
        points_checked += holds(other, cell);
        ASSERT_TRUE(holds(other, !cell || shadow)) << text(formula) << " gives " << text(cell);
        norvi_free_model(other);
      }
    }
  }
  EXPECT_GT(points_checked, kRounds);
}

}  // namespace
}  // namespace reals
