// Real terms written as formulas, and models with irrational values.
#pragma once

#include <gtest/gtest.h>
#include <norvi.h>

#include <vector>

namespace reals {

// Operators build terms and compute nothing: a == b is a formula, not a bool. A term_t has to come
// in through of(), because the constructor takes its argument for a number.
struct Expr {
  Expr(int value) : term(norvi_int32(value)) {}
  static Expr of(term_t term) {
    Expr result = 0;
    result.term = term;
    return result;
  }

  term_t term;
};

inline Expr operator+(Expr a, Expr b) { return Expr::of(norvi_add(a.term, b.term)); }
inline Expr operator-(Expr a, Expr b) { return Expr::of(norvi_sub(a.term, b.term)); }
inline Expr operator*(Expr a, Expr b) { return Expr::of(norvi_mul(a.term, b.term)); }
inline Expr operator/(Expr a, Expr b) { return Expr::of(norvi_division(a.term, b.term)); }
inline Expr operator<(Expr a, Expr b) { return Expr::of(norvi_arith_lt_atom(a.term, b.term)); }
inline Expr operator<=(Expr a, Expr b) { return Expr::of(norvi_arith_leq_atom(a.term, b.term)); }
inline Expr operator==(Expr a, Expr b) { return Expr::of(norvi_eq(a.term, b.term)); }
inline Expr operator!=(Expr a, Expr b) { return Expr::of(norvi_neq(a.term, b.term)); }
inline Expr operator!(Expr a) { return Expr::of(norvi_not(a.term)); }
// Overloaded, so there is no short circuit: both operands are always built.
inline Expr operator&&(Expr a, Expr b) { return Expr::of(norvi_and2(a.term, b.term)); }
inline Expr operator||(Expr a, Expr b) { return Expr::of(norvi_or2(a.term, b.term)); }
inline Expr power(Expr a, uint32_t exponent) { return Expr::of(norvi_power(a.term, exponent)); }

inline Expr new_real() { return Expr::of(norvi_new_uninterpreted_term(norvi_real_type())); }

inline bool holds(model_t* model, Expr formula) {
  // Anything but 1 counts as not holding, a failed evaluation included.
  return norvi_formula_true_in_model(model, formula.term) == 1;
}

/// Null if there is none.
inline model_t* model_of(Expr formula) {
  // The caller owns the model returned. Any status other than sat or unsat fails the test and also
  // gives null.
  model_t* model = nullptr;
  const smt_status_t status = norvi_check_formula(formula.term, "QF_NRA", &model, nullptr);
  EXPECT_TRUE(status == STATUS_SAT || status == STATUS_UNSAT) << status;
  return status == STATUS_SAT ? model : nullptr;
}

/// Gives x the root between two integers of a polynomial, whose constant coefficient comes first.
inline int32_t set_root(model_t* model, Expr x, const std::vector<int>& coefficients, int lower,
                        int upper) {
  lp_algebraic_number_t number{};
  // The degree is one less than the number of coefficients, so there must be at least one: {-2, 0,
  // 1} is x^2 - 2.
  number.f = lp_upolynomial_construct_from_int(&lp_Z, coefficients.size() - 1, coefficients.data());
  // Both ends are open, so a root at lower or upper itself does not count.
  number.I.a_open = number.I.b_open = 1;
  mpz_init_set_si(&number.I.a.a, lower);
  mpz_init_set_si(&number.I.b.a, upper);
  const int32_t result = norvi_model_set_algebraic_number(model, x.term, &number);
  // Released whether or not the model accepted the number; the result, negative on refusal, is
  // saved first.
  lp_algebraic_number_destruct(&number);
  return result;
}

// Starts the library anew for each test. As a base class it is built before a fixture's terms and
// destroyed after them.
class RealTest : public testing::Test {
 protected:
  RealTest() { norvi_init(); }
  ~RealTest() override { norvi_exit(); }
};

}  // namespace reals
