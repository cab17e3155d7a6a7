// Model interpolants, and interpolants of two contexts.
#include <algorithm>

#include "random_formulas.hpp"

namespace solving {
namespace {

/// The interpolant, once checked against its three promises. The check that it follows may first
/// put in for some unknowns what the formulas make them.
term_t checked_interpolant(context_t* ctx, const Terms& formulas, model_t* model,
                           const Terms& others, const Terms& solved = {},
                           const Terms& solutions = {}) {
  // EXPECT checks are used throughout because gtest's ASSERT macros return without a value, which
  // a function that returns a term cannot do. The context's last check must have been a refutation
  // of the same model, or there is no interpolant to fetch.
  const term_t interpolant = norvi_get_model_interpolant(ctx);
  EXPECT_GT(interpolant, 0) << norvi_error_code();
  EXPECT_FALSE(holds(model, {interpolant}));
  EXPECT_FALSE(mentions_any(interpolant, others));
  // The formulas and the negated interpolant go through one substitution, in place, so that both
  // speak of the same unknowns. By default the arrays are empty and nothing is replaced. The two
  // checks above see the interpolant before this step, since the model and the other unknowns
  // belong to the original terms.
  Terms negated = formulas + Terms{norvi_not(interpolant)};
  norvi_subst_term_array(solved.size(), solved.data(), solutions.data(), negated.size(),
                         negated.data());
  // If the formulas have no solution in which the interpolant is false, they imply it.
  EXPECT_EQ(check(negated), STATUS_UNSAT);
  return interpolant;
}

using RandomInterpolants = TheoryTest;

// The unknowns are split into a support, to which the model gives values, and the last one or two,
// which the interpolant may not mention. Each seed tries up to three models against one context,
// so later rounds also test that a context answers again after a refutation.
TEST_P(RandomInterpolants, OfAModelFollowFromTheAssertionsAndExcludeIt) {
  size_t refuted = 0;
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const Terms formulas = random.formulas(3);
    const auto cut = random.unknowns().end() - 1 - random.below(2);
    const Terms support(random.unknowns().begin(), cut), others(cut, random.unknowns().end());
    context_t* ctx = mcsat(formulas);
    // Formulas without a solution imply false, and false as an interpolant would pass every check
    // without showing anything, so such seeds are skipped.
    if (check(ctx) != STATUS_SAT) continue;
    for (int round = 0; round < 3; ++round) {
      model_t* model = random.model();
      // A model that the context can extend to the other unknowns yields no interpolant.
      if (check_against(ctx, model, support) != STATUS_UNSAT) continue;
      checked_interpolant(ctx, formulas, model, others);
      ++refuted;
    }
  }
  // Both skips above could leave the loop with nothing checked, and this keeps the test from
  // passing that way.
  EXPECT_GT(refuted, 10u);
}

// The two sides share every unknown but the last, which b holds under another name. The verdict is
// compared with a plain check of both sides together.
TEST_P(RandomInterpolants, OfTwoContextsSeparateThemOverWhatTheyShare) {
  size_t separated = 0;
  for (unsigned seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const Terms a = random.formulas(2, 2);
    const term_t local = random.unknowns().back();
    const term_t renamed = unknown(norvi_type_of_term(local));
    // Before the renaming b denies a formula of a, so the two would contradict each other
    // outright. Where a[0] mentions the last unknown, the renaming loosens that: b then denies it
    // of another unknown, and both answers are possible.
    Terms b = random.formulas(1, 2) + Terms{norvi_not(a[0])};
    norvi_subst_term_array(1, &local, &renamed, b.size(), b.data());
    interpolation_context_t pair{mcsat(a), mcsat(b), NULL_TERM, nullptr};
    const smt_status_t status = norvi_check_context_with_interpolation(&pair, nullptr, 1);
    // No formula describes the value of a shared function.
    if (status == STATUS_ERROR && GetParam() == Theory::Structures) continue;
    ASSERT_EQ(status, check(a + b));
    if (status == STATUS_SAT) {
      EXPECT_TRUE(holds(pair.model, a + b));
      continue;
    }
    // The first check shows that a implies the interpolant, the second that b contradicts it. It
    // must also keep to the shared unknowns, so neither name of the last one may occur in it.
    EXPECT_EQ(check(a + Terms{norvi_not(pair.interpolant)}), STATUS_UNSAT);
    EXPECT_EQ(check(b + Terms{pair.interpolant}), STATUS_UNSAT);
    EXPECT_FALSE(mentions_any(pair.interpolant, {local, renamed}));
    ++separated;
  }
  EXPECT_GT(separated, 0u);
}

INSTANTIATE_TEST_SUITE_P(Theories, RandomInterpolants, all_theories(),
                         testing::PrintToStringParamName());

class ModelInterpolants : public LibraryTest {
 protected:
  /// The interpolant against the first value of x must exclude the others too.
  static void expect_excludes(const Terms& formulas, term_t x, term_t y, const Terms& values) {
    context_t* ctx = mcsat(formulas);
    model_t* model = model_of({x}, {values.front()});
    ASSERT_EQ(check_against(ctx, model, {x}), STATUS_UNSAT);
    const term_t interpolant = checked_interpolant(ctx, formulas, model, {y});
    // An interpolant that says only that x differs from the first value would meet the three
    // promises and fail here, as it holds at the other values. Passing takes one that covers the
    // whole region they lie in.
    for (term_t value : values) EXPECT_FALSE(holds(model_of({x}, {value}), {interpolant}));
  }
};

// The formulas put x below y and y below 0, so x is negative. All four values are refuted, and 0
// sits right on the edge.
TEST_F(ModelInterpolants, ExcludeAnIntervalOverTheLinearReals) {
  const term_t x = real(), y = real();
  expect_excludes({norvi_arith_gt_atom(y, x), norvi_arith_lt0_atom(y)}, x, y,
                  {number(1), number(0), number(1, 3), number(1000)});
}

// A point inside the unit circle has x strictly between -1 and 1, so 2, 9/8 and 1000 all leave no
// y.
TEST_F(ModelInterpolants, ExcludeAnIntervalOutsideACircle) {
  const term_t x = real(), y = real();
  expect_excludes({norvi_arith_lt_atom(norvi_add(norvi_square(x), norvi_square(y)), number(1))}, x,
                  y, {number(2), number(9, 8), number(1000)});
}

// x is twice an integer, and the values are odd. No interval tells them from the even numbers
// between them, so the interpolant has to speak of the remainder.
TEST_F(ModelInterpolants, ExcludeAResidueClassOverTheIntegers) {
  const term_t x = integer(), y = integer();
  expect_excludes({norvi_eq(x, norvi_mul(number(2), y))}, x, y,
                  {number(1), number(-7), number(99)});
}

// y + y always has a lowest bit of 0, even when it wraps around, while 1 and 77 both have it set.
TEST_F(ModelInterpolants, ExcludeEveryVectorWithTheOffendingBit) {
  const term_t x = unknown(norvi_bv_type(8)), y = unknown(norvi_bv_type(8));
  expect_excludes({norvi_eq(x, norvi_bvadd(y, y))}, x, y,
                  {norvi_bvconst_int32(8, 1), norvi_bvconst_int32(8, 77)});
}

// The model comes from a check because the square root of 2 cannot be written as a fraction. In
// the first case x may be anything below the root, so a bound on x at a rational number is either
// not implied or true at the root. The second leaves a gap between 7/5 and the root, about 1.4142.
TEST_F(ModelInterpolants, ExcludeAnIrrationalValue) {
  const term_t x = real(), y = real();
  model_t* root = nullptr;
  ASSERT_EQ(check({norvi_eq(norvi_square(x), number(2)), norvi_arith_gt0_atom(x)}, &root),
            STATUS_SAT);
  const term_t below_y = norvi_arith_lt_atom(x, y);
  const Terms cases[] = {{below_y, norvi_arith_leq_atom(norvi_square(y), number(2))},
                         {below_y, norvi_arith_lt_atom(y, number(7, 5))}};
  for (const Terms& formulas : cases) {
    context_t* ctx = mcsat(formulas);
    ASSERT_EQ(check_against(ctx, root, {x}), STATUS_UNSAT);
    checked_interpolant(ctx, formulas, root, {y});
  }
  // Here y has room between the root and 3/2, so the same model is accepted, and the answer must
  // keep x at the exact root, not at a nearby fraction.
  context_t* ctx = mcsat({below_y, norvi_arith_lt_atom(y, number(3, 2))});
  ASSERT_EQ(check_against(ctx, root, {x}), STATUS_SAT);
  EXPECT_TRUE(holds(model_of(ctx), {below_y, norvi_eq(norvi_square(x), number(2))}));
}

// With no rounds allowed the interpolant must still keep its promises at x = 1, but it is expected
// to hold at 3, which is just as odd. With the default rounds, the test of the residue class above
// expects other odd values to be excluded too.
TEST_F(ModelInterpolants, SettleForBoundsWhenTheRoundsAreUsedUp) {
  const term_t x = integer(), y = integer();
  const Terms even{norvi_eq(x, norvi_mul(number(2), y))};
  param_t* params = norvi_new_param_record();
  ASSERT_EQ(norvi_set_param(params, "interpolation-rounds", "0"), 0);
  context_t* ctx = mcsat(even);
  model_t* model = model_of({x}, {number(1)});
  ASSERT_EQ(norvi_check_context_with_model(ctx, params, model, 1, &x), STATUS_UNSAT);
  EXPECT_TRUE(holds(model_of({x}, {number(3)}), {checked_interpolant(ctx, even, model, {y})}));
}

/// Small problems over two integers and two reals. Two equalities make each real a combination of
/// the integers, with coefficients that are mostly not units, but each equality mixes both reals.
/// Beside them are a bound over all four and a mod or a div of the integers.
class MixedProblems {
 public:
  explicit MixedProblems(unsigned seed) : random_(seed) {
    for (int i = 0; i < 2; ++i) integers_.push_back(integer());
    for (int i = 0; i < 2; ++i) reals_.push_back(real());
  }

  Terms unknowns() const { return integers_ + reals_; }
  const Terms& reals() const { return reals_; }
  /// Of the reals, as the equalities fix them.
  const Terms& solutions() const { return solutions_; }

  // Call this once, and before solutions() is read: each call appends two more solutions, and a
  // substitution needs as many of them as there are reals.
  Terms formulas() {
    Terms scaled, combinations;
    for (term_t x : reals_) {
      const auto [num, den] = fraction();
      scaled.push_back(norvi_mul(number(num, den), x));
      combinations.push_back(combination());
      // Solves num/den * x = combination for x, which gives den/num times the combination. The
      // sign moves to the numerator, so that the denominator stays positive: -3/4 becomes -4/3.
      solutions_.push_back(
          norvi_mul(number(num < 0 ? -den : den, std::abs(num)), combinations.back()));
    }
    const auto [left, right] = any(std::vector<std::pair<int32_t, int32_t>>{
        {1, 0}, {2, 1}, {-3, 1}, {1, -2}, {-1, 1}, {3, 2}, {-2, -1}, {1, 1}});
    Terms result;
    for (int32_t weight : {left, right}) {
      result.push_back(norvi_arith_eq_atom(
          norvi_add(scaled[0], norvi_mul(number(weight), scaled[1])),
          norvi_add(combinations[0], norvi_mul(number(weight), combinations[1]))));
      // After the swap the second equality puts its weight on the first real. Weights 2 and 1 give
      // s0 + 2 s1 = c0 + 2 c1 and then s1 + s0 = c1 + c0.
      std::swap(scaled[0], scaled[1]);
      std::swap(combinations[0], combinations[1]);
    }
    result.push_back(bound());
    result.push_back(rounding());
    return result;
  }

  /// One real and some other unknowns.
  std::pair<Terms, Terms> valuation() {
    // Starting from a real keeps the support from being empty. Each other unknown joins one time
    // in three, and the values are built in the order of the support, which pairs them by index.
    Terms support{any(reals_)}, values;
    for (term_t x : unknowns())
      if (x != support[0] && below(3) == 0) support.push_back(x);
    for (term_t x : support)
      values.push_back(norvi_type_is_int(norvi_type_of_term(x))
                           ? number(signed_below(5))
                           : number(signed_below(7), any(std::vector<uint32_t>{1, 2, 3, 5})));
    return {support, values};
  }

 private:
  size_t below(size_t bound) { return random_() % bound; }

  // From 1 - bound to bound - 1: a bound of 5 draws 0 to 8 and shifts it to -4 to 4. The bound
  // must be at least 1.
  int32_t signed_below(int32_t bound) {
    return static_cast<int32_t>(below(2 * bound - 1)) - bound + 1;
  }

  // The list must not be empty, as its size is the divisor in below().
  template <class Element>
  Element any(const std::vector<Element>& elements) {
    return elements[below(elements.size())];
  }

  // From 1 to 7 in magnitude and never zero, which formulas() relies on when it divides by a
  // numerator.
  int32_t factor() {
    const auto magnitude = static_cast<int32_t>(1 + below(7));
    return below(2) ? magnitude : -magnitude;
  }

  std::pair<int32_t, uint32_t> fraction() {
    return {factor(), any(std::vector<uint32_t>{1, 1, 2, 3, 4})};
  }

  // A random constant plus one product for each of xs. Coefficients are matched by position, so
  // there must be at least as many as there are xs.
  term_t term(const std::vector<std::pair<int32_t, uint32_t>>& coefficients, const Terms& xs) {
    Terms summands{number(signed_below(60), 1 + below(2))};
    for (size_t i = 0; i < xs.size(); ++i)
      summands.push_back(norvi_mul(number(coefficients[i].first, coefficients[i].second), xs[i]));
    return norvi_sum(summands.size(), summands.data());
  }

  /// Of the integers, with a constant.
  term_t combination() { return term({fraction(), fraction()}, integers_); }

  // Picks one of three term constructors and applies it to the sum. An equality is not among them.
  term_t bound() {
    const term_t sum = term({fraction(), fraction(), fraction(), fraction()}, unknowns());
    return any(std::vector{norvi_arith_leq0_atom, norvi_arith_lt0_atom, norvi_arith_geq0_atom})(
        sum);
  }

  term_t rounding() {
    const term_t x = any(integers_);
    const term_t dividend = below(2) ? x : term({{factor(), 1}, {factor(), 1}}, integers_);
    const int32_t divisor = any(std::vector{2, 3, 4, -2, -3});
    // The remainder is drawn from 0 to one less than the divisor's magnitude, so a divisor of -3
    // gives 0, 1 or 2.
    if (below(2))
      return norvi_arith_eq_atom(norvi_imod(dividend, number(divisor)),
                                 number(static_cast<int32_t>(below(std::abs(divisor)))));
    const term_t quotient = norvi_idiv(dividend, number(divisor));
    return below(2) ? norvi_arith_eq_atom(quotient, any(integers_))
                    : norvi_arith_leq_atom(quotient, number(signed_below(9)));
  }

  std::mt19937 random_;
  Terms integers_, reals_;
  Terms solutions_;
};

// Z3 cannot be trusted to end a check of the formulas with the negated interpolant, any more than
// one inside the interpolant's search, so the second check is of the integers alone: each real is
// replaced by what the equalities make it, which changes no answer.
TEST_F(ModelInterpolants, OfMixedProblemsWithModAndDivFollowFromThemAndExcludeTheModel) {
  constexpr unsigned kSeeds = 32;
  size_t refuted = 0;
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    MixedProblems random(seed);
    // formulas() comes first, since it fills in the solutions used below and draws from the same
    // generator as valuation(), so another order would change the problems.
    const Terms formulas = random.formulas();
    const auto [support, values] = random.valuation();
    Terms others = random.unknowns();
    std::erase_if(others, [&](term_t x) { return std::ranges::find(support, x) != support.end(); });
    context_t* ctx = mcsat(formulas);
    model_t* model = model_of(support, values);
    if (check_against(ctx, model, support) != STATUS_UNSAT) continue;
    checked_interpolant(ctx, formulas, model, others, random.reals(), random.solutions());
    ++refuted;
  }
  // More than 16 of the 32 valuations must be refuted, so that those which fit do not hollow out
  // the test.
  EXPECT_GT(refuted, kSeeds / 2);
}

/// Formulas over integers x0 and x3 and reals x1 and x2, a valuation of some of them, and the
/// rounds that the interpolant may take.
struct MixedCase {
  // Also the name of the test instance, so it has to be unique and made of characters that gtest
  // allows there.
  const char* name;
  std::vector<const char*> formulas;
  std::vector<std::pair<const char*, const char*>> valuation;
  const char* rounds = "64";
};

// gtest finds this by overload and prints the name in messages, where it would otherwise dump the
// bytes of the struct.
void PrintTo(const MixedCase& c, std::ostream* stream) { *stream << c.name; }

/// Where Z3 finds no end to the search for integers that fit reals in a range, though it refutes
/// the valuation at once. The interpolant must come back all the same, as the rounds allow.
class MixedInterpolants : public LibraryTest, public testing::WithParamInterface<MixedCase> {
 protected:
  // The names let the formulas be written as text, so they must be set before any of it is parsed.
  MixedInterpolants() {
    for (const char* name : {"x0", "x3"})
      norvi_set_term_name(unknowns_.emplace_back(integer()), name);
    for (const char* name : {"x1", "x2"}) norvi_set_term_name(unknowns_.emplace_back(real()), name);
  }

  Terms unknowns_;
};

TEST_P(MixedInterpolants, ReturnFollowingFromTheAssertionsAndFalseInTheModel) {
  const MixedCase& c = GetParam();
  Terms formulas, support, values, others = unknowns_;
  for (const char* text : c.formulas) {
    formulas.push_back(norvi_parse_term(text));
    ASSERT_GT(formulas.back(), 0) << text;
  }
  for (const auto& [name, value] : c.valuation) {
    support.push_back(norvi_get_term_by_name(name));
    values.push_back(norvi_parse_rational(value));
    // What remains after the loop are the unknowns without a value, which the interpolant may not
    // mention.
    std::erase(others, support.back());
  }
  param_t* params = norvi_new_param_record();
  ASSERT_EQ(norvi_set_param(params, "interpolation-rounds", c.rounds), 0);
  context_t* ctx = mcsat(formulas);
  model_t* model = model_of(support, values);
  ASSERT_EQ(norvi_check_context_with_model(ctx, params, model, support.size(), support.data()),
            STATUS_UNSAT);
  checked_interpolant(ctx, formulas, model, others);
}

// x3 is even, and then 5 x2 must be an even integer: a valuation of x2 alone is refuted at once.
const char* const kScaled = "(= (+ (* (/ 5 4) x1) 8 x2 (* -1 x0)) (+ (* 7 x3) (/ -83 2)))";
// This makes 5 x1 = x2 + x3 - 56. Put into four times kScaled, where 8 and x2 are separate
// summands, it leaves 5 x2 = 4 x0 + 27 x3 - 142. An x2 of 1/3 gives 5/3, which is no integer, and
// 1/5 gives 1, which is odd and so fails only once x3 is even.
const char* const kShifted = "(= (+ x2 (* -5 x1) -2) (+ (* -1 x3) 54))";
const char* const kEven = "(= (mod x3 2) 0)";

// The first four cases differ only in their rounds. Most others vary the valuation or how the
// integers are constrained, and some use other equalities. In OnAThirdGrid, x2 = 1/3 and x1 = 2/3
// x0 force x0 to be 3k + 1 and x3 to be 10k + 59, which is odd, against kEven.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixedInterpolants,
    testing::Values(
        MixedCase{"FiveTimesTheRealIsEven", {kScaled, kShifted, kEven}, {{"x2", "1/3"}}},
        MixedCase{"WithNoRounds", {kScaled, kShifted, kEven}, {{"x2", "1/3"}}, "0"},
        MixedCase{"WithOneRound", {kScaled, kShifted, kEven}, {{"x2", "1/3"}}, "1"},
        MixedCase{"WithManyRounds", {kScaled, kShifted, kEven}, {{"x2", "1/3"}}, "100000"},
        MixedCase{"OnAnOddMultiple", {kScaled, kShifted, kEven}, {{"x2", "1/5"}}},
        MixedCase{"FarOut", {kScaled, kShifted, kEven}, {{"x2", "-7/2"}}},
        MixedCase{"OnTheOtherReal", {kScaled, kShifted, kEven}, {{"x1", "1/3"}}},
        MixedCase{"OnARealAndAnInteger", {kScaled, kShifted, kEven}, {{"x2", "1/3"}, {"x3", "4"}}},
        MixedCase{"OnTheIntegerUnderMod", {kScaled, kShifted, kEven}, {{"x3", "1"}}},
        MixedCase{"WithoutMod", {kScaled, kShifted}, {{"x2", "1/3"}}},
        MixedCase{"WithDivForMod", {kScaled, kShifted, "(= (* 2 (div x3 2)) x3)"}, {{"x2", "1/3"}}},
        MixedCase{"ModByANegative", {kScaled, kShifted, "(= (mod x3 -2) 0)"}, {{"x2", "1/3"}}},
        MixedCase{
            "ModOfASum", {kScaled, kShifted, "(= (mod (+ (* 3 x0) x3) 4) 1)"}, {{"x2", "1/3"}}},
        MixedCase{
            "DivBesideMod", {kScaled, kShifted, "(< (div (* 3 x3) 4) x0)", kEven}, {{"x2", "1/3"}}},
        MixedCase{"DivByANegative", {kScaled, kShifted, "(= (div x0 -3) x3)"}, {{"x2", "1/3"}}},
        MixedCase{"WithOneEquality", {kScaled, kEven}, {{"x2", "1/3"}, {"x1", "1/7"}}},
        MixedCase{"OnAGrid",
                  {"(= (* 6 x2) (+ (* 4 x0) (* 10 x3)))", "(= (mod x3 2) 1)"},
                  {{"x2", "1/2"}}},
        MixedCase{"OnAThirdGrid", {kShifted, kEven, "(= (* 3 x1) (* 2 x0))"}, {{"x2", "1/3"}}},
        MixedCase{"WithDivAndModOfIntegers",
                  {"(= (+ (* (/ 3 2) x1) (* 7 x0)) (+ x2 (* 4 x3)))", "(= (mod x0 3) 2)",
                   "(= (div x3 5) x0)"},
                  {{"x1", "1/2"}, {"x2", "0"}}}),
    [](const testing::TestParamInfo<MixedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solving
