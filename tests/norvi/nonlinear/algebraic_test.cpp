// Irrational values are exact: what is true of them evaluates to true, however close the call.
#include <cmath>

#include "reals.hpp"

namespace reals {
namespace {

// The base constructor has run norvi_init before these member initializers create the model and
// the terms.
class Algebraic : public RealTest {
 protected:
  Algebraic() {
    set_root(model, root2, {-2, 0, 1}, 1, 2);
    set_root(model, root3, {-3, 0, 1}, 1, 2);
    // Given by a polynomial that is neither irreducible nor free of squares.
    set_root(model, cube_root, {0, 0, 2, 0, 0, 1}, -2, -1);
  }

  model_t* model = norvi_new_model();
  Expr root2 = new_real();
  Expr root3 = new_real();
  // Its polynomial is x^5 + 2x^2 = x^2(x^3 + 2); the interval (-2, -1) shuts out the double root
  // at 0 and leaves about -1.26.
  Expr cube_root = new_real();  ///< of -2
};

TEST_F(Algebraic, IdentitiesHoldExactly) {
  const Expr tiny = 1 / power(10, 40);
  // The fraction 665857 / 470832 is within 10^-11 of root2, as 665857^2 = 2 * 470832^2 + 1, and
  // tiny is too small for a double to register beside root2.
  const Expr facts[] = {
      root2 * root2 == 2,
      power(cube_root, 3) == -2,
      power(root2 + root3, 2) == 5 + 2 * root2 * root3,
      1 / (root3 - root2) == root3 + root2,
      2 < power(root2 + tiny, 2) && power(root2 - tiny, 2) < 2,
      root2 != Expr(665857) / 470832,
      Expr::of(norvi_floor(cube_root.term)) == -2,
      Expr::of(norvi_ceil((1000 * root2).term)) == 1415,
      Expr::of(norvi_floor((tiny * root2).term)) == 0,
      Expr::of(norvi_abs(cube_root.term)) + cube_root == 0,
  };
  for (const Expr& fact : facts) EXPECT_TRUE(holds(model, fact)) << &fact - facts;
}

TEST_F(Algebraic, RationalResultsAreRational) {
  int32_t value = 0;
  EXPECT_EQ(norvi_get_int32_value(model, power(root2 * root3, 2).term, &value), 0);
  EXPECT_EQ(value, 6);

  const Expr half = new_real();
  // The roots near 1.41 and -1.41 lie outside (0, 1), so the value is 1/2 and must come back as a
  // rational constant, which root2 does not have.
  ASSERT_EQ(set_root(model, half, {2, -4, -1, 2}, 0, 1), 0);  // (2x - 1)(x^2 - 2)
  EXPECT_EQ(norvi_get_value_as_term(model, half.term), norvi_rational32(1, 2));
  EXPECT_EQ(norvi_get_value_as_term(model, root2.term), NULL_TERM);
}

TEST_F(Algebraic, ValuesSurviveTheirRecords) {
  const Expr value = (root2 - cube_root) / power(10, 30);
  lp_algebraic_number_t number{};
  ASSERT_EQ(norvi_get_algebraic_number_value(model, value.term, &number), 0);
  const Expr copy = new_real();
  EXPECT_EQ(norvi_model_set_algebraic_number(model, copy.term, &number), 0);
  // Destroyed before copy is evaluated, so the model must hold the value on its own.
  lp_algebraic_number_destruct(&number);
  EXPECT_TRUE(holds(model, copy == value));

  double approximation = 0;
  ASSERT_EQ(norvi_get_double_value(model, copy.term, &approximation), 0);
  EXPECT_DOUBLE_EQ(approximation, (std::sqrt(2.0) + std::cbrt(2.0)) * 1e-30);
}

TEST_F(Algebraic, AnIntervalMustIsolateOneRoot) {
  const Expr x = new_real();
  // Two roots lie in (-2, 2) and none in (2, 3); the third interval is reversed, and the zero
  // polynomial vanishes everywhere.
  EXPECT_EQ(set_root(model, x, {-2, 0, 1}, -2, 2), -1);
  EXPECT_EQ(set_root(model, x, {-2, 0, 1}, 2, 3), -1);
  EXPECT_EQ(set_root(model, x, {-2, 0, 1}, 2, 1), -1);
  EXPECT_EQ(set_root(model, x, {0}, 0, 1), -1);
  EXPECT_EQ(norvi_error_code(), MDL_CONSTRUCTION_FAILED);
}

// The solutions lie at one zero of a resultant, whose other zero has none.
TEST_F(Algebraic, ConjugatePointsAreSearchedApart) {
  const Expr a = new_real();
  const Expr x = new_real();
  // The bounds leave a^2 = 2, or a^2 > 2 on the side that half names. With a < x and 0 <= a, that
  // is just a = -root2 with x = root2.
  for (const Expr side : {a < x, x < a})
    for (const Expr half : {a <= 0, 0 <= a})
      EXPECT_TRUE(model_of(x * x == 2 && side && !(a * a < 2) && (a * a <= 2 || half)));
}

}  // namespace
}  // namespace reals
