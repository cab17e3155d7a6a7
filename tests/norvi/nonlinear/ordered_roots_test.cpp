// Questions whose answers are known by construction: k real roots, in order, of a product of
// factors whose real roots are distinct and counted. Roots of one cyclic cubic span one field of
// degree three, and so do those of its shifted copies, which is where Z3 refutes what has a model.
#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "reals.hpp"

namespace reals {
namespace {

struct Factor {
  std::function<Expr(Expr)> polynomial;
  int real_roots;
};

/// Each with a parameter that no other factor shares, so that no two share a root.
std::vector<Factor> all_factors() {
  std::vector<Factor> factors;
  for (int shift : {0, 1, -2, 3})  // x^3 - 3x + 1 is cyclic: its discriminant is 81
    factors.push_back({[=](Expr x) { return power(x - shift, 3) - 3 * (x - shift) + 1; }, 3});
  factors.push_back({[](Expr x) { return power(x, 3) - 7 * x + 7; }, 3});  // discriminant 49
  for (int d : {2, 3, 5})
    for (int shift : {0, 1})
      factors.push_back({[=](Expr x) { return (x - shift) * (x - shift) - d; }, 2});
  for (int c : {-1, 0, 2}) factors.push_back({[=](Expr x) { return x - c; }, 1});
  return factors;
}

class OrderedRoots : public RealTest {
 protected:
  int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  /// A product of one to three different factors, and how many real roots it has.
  std::pair<std::function<Expr(Expr)>, int> product() {
    const std::vector<Factor> all = all_factors();
    std::vector<size_t> chosen(all.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    std::shuffle(chosen.begin(), chosen.end(), random_);
    chosen.resize(pick(0, 2) ? 1 : pick(2, 3));
    // A cubic, often; the first five factors are the cubics.
    if (const size_t cubic = pick(0, 4);
        pick(0, 1) && std::ranges::find(chosen, cubic) == chosen.end())
      chosen.front() = cubic;
    std::vector<Factor> factors;
    for (size_t i : chosen) factors.push_back(all[i]);
    int roots = 0;
    for (const Factor& factor : factors) roots += factor.real_roots;
    return {[factors](Expr x) {
              Expr p = 1;
              for (const Factor& factor : factors) p = p * factor.polynomial(x);
              return p;
            },
            roots};
  }

 private:
  std::mt19937 random_{7};
};

TEST_F(OrderedRoots, AreFoundExactlyWhenThereAreEnough) {
  int sat = 0, unsat = 0;
  for (int round = 0; round < 40; ++round) {
    const auto [p, real_roots] = product();
    const int k = pick(2, std::min(real_roots + 1, 5));
    std::vector<Expr> xs;
    Expr formula = Expr::of(norvi_true());
    for (int i = 0; i < k; ++i) {
      xs.push_back(new_real());
      formula = formula && p(xs.back()) == 0;
    }
    const bool ascending = pick(0, 1);
    for (int i = 0; i + 1 < k; ++i)
      formula = formula && (ascending ? xs[i] < xs[i + 1] : xs[i + 1] < xs[i]);
    model_t* model = model_of(formula);
    ASSERT_EQ(model != nullptr, k <= real_roots) << round << ": " << k << " of " << real_roots;
    if (!model) {
      ++unsat;
      continue;
    }
    ++sat;
    EXPECT_TRUE(holds(model, formula)) << round;
    norvi_free_model(model);
  }
  EXPECT_GT(sat, 10);
  EXPECT_GT(unsat, 5);
}

// Under an assumption the refutation that Z3 gives uses it, and that is what is audited.
TEST_F(OrderedRoots, AreFoundUnderAnAssumption) {
  const Expr cubic_roots[] = {new_real(), new_real(), new_real()};
  const term_t ordered = norvi_new_uninterpreted_term(norvi_bool_type());
  context_t* context = norvi_new_context(nullptr);
  for (Expr x : cubic_roots) norvi_assert_formula(context, (power(x, 3) - 3 * x + 1 == 0).term);
  const Expr order = cubic_roots[0] < cubic_roots[1] && cubic_roots[1] < cubic_roots[2];
  norvi_assert_formula(context, norvi_implies(ordered, order.term));
  EXPECT_EQ(norvi_check_context_with_assumptions(context, nullptr, 1, &ordered), STATUS_SAT);
  norvi_free_context(context);
}

}  // namespace
}  // namespace reals
