// A plain check of linear reals and a check under assumptions go to different procedures, so on the
// same constraints each judges the other. The constraints are dense and sit near the edge between
// satisfiable and not, where the procedures differ most.
#include <random>

#include "solving.hpp"

namespace solving {
namespace {

using Dense = LibraryTest;

/// Constraints that a random integer point meets, but for about one in twenty that it misses by a
/// unit or two.
Terms near_a_point(std::mt19937& random, const Terms& x, int count) {
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  std::vector<int> point;
  for (size_t i = 0; i < x.size(); ++i) point.push_back(pick(-5, 5));
  Terms constraints;
  for (int c = 0; c < count; ++c) {
    std::vector<int64_t> coefficients;
    Terms terms;
    int at_point = 0;
    for (int width = pick(2, 4); width > 0; --width) {
      const int i = pick(0, int(x.size()) - 1);
      coefficients.push_back(pick(1, 7) * (pick(0, 1) ? 1 : -1));
      terms.push_back(x[i]);
      at_point += int(coefficients.back()) * point[i];
    }
    const term_t sum = norvi_poly_int64(coefficients.size(), coefficients.data(), terms.data());
    const int relation = pick(0, 2), misses = pick(0, 19) == 0;
    const term_t bound = number(at_point + (misses ? -pick(1, 2) : pick(relation == 1, 2)));
    constraints.push_back(relation == 0   ? norvi_arith_leq_atom(sum, bound)
                          : relation == 1 ? norvi_arith_lt_atom(sum, bound)
                                          : norvi_arith_eq_atom(sum, number(at_point + misses)));
  }
  return constraints;
}

TEST_F(Dense, PlainChecksAgreeWithChecksUnderAssumptionsAndTheirModelsHold) {
  int sat = 0, unsat = 0;
  for (unsigned seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Terms x;
    for (int i = 0; i < 10; ++i) x.push_back(real());
    const Terms constraints = near_a_point(random, x, 30);
    context_t* plain = dpllt(constraints);
    const smt_status_t status = check(plain);
    ASSERT_TRUE(status == STATUS_SAT || status == STATUS_UNSAT) << status;
    if (status == STATUS_SAT) {
      EXPECT_TRUE(holds(model_of(plain), constraints));
    }
    context_t* assuming = dpllt({});
    EXPECT_EQ(check_assuming(assuming, constraints), status);
    (status == STATUS_SAT ? sat : unsat)++;
  }
  EXPECT_GT(sat, 10);
  EXPECT_GT(unsat, 10);
}

}  // namespace
}  // namespace solving
