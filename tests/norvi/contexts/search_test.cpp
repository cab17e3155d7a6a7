// Answers on random formulas, judged by the evaluator and by fresh contexts.
#include <algorithm>
#include <optional>

#include "random_formulas.hpp"

namespace solving {
namespace {

constexpr unsigned kSeeds = 40;

using Search = TheoryTest;

// States a model as formulas, so that the values can be assumed in a context that is not given the
// model itself.
Terms value_equalities(model_t* model, const Terms& unknowns) {
  Terms equalities;
  for (term_t x : unknowns) equalities.push_back(norvi_eq(x, norvi_get_value_as_term(model, x)));
  return equalities;
}

TEST_P(Search, FormulasThatHoldInSomeModelAreSatisfiedByTheModelFound) {
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    model_t* planted = random.model();
    Terms formulas = random.formulas(6);
    // Each formula that is false in the planted model is replaced by its negation. The planted
    // model then satisfies all six, so the expected answer is known without trusting the solver.
    for (term_t& formula : formulas)
      if (!holds(planted, {formula})) formula = norvi_not(formula);
    model_t* found = nullptr;
    ASSERT_EQ(check(formulas, &found), STATUS_SAT);
    EXPECT_TRUE(holds(found, formulas));
  }
}

TEST_P(Search, HeldValuesDecideAFormulaAsTheEvaluatorDoes) {
  // The unknowns leave out the functions of Structures. With the unknowns held, a solver may still
  // choose functions that make the formula true, although the evaluator finds it false in the
  // given model.
  const bool values_decide = GetParam() != Theory::Structures;
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const Terms formula{random.formula(4)};
    context_t* by_model = mcsat(formula);
    context_t* by_assumptions = dpllt(formula);
    // Both contexts are kept through the rounds, so a later answer must not be disturbed by what
    // an earlier round left behind.
    for (int round = 0; round < 5; ++round) {
      model_t* model = random.model();
      const Terms equalities = value_equalities(model, random.unknowns());
      const smt_status_t status = check_against(by_model, model, random.unknowns());
      ASSERT_EQ(check_assuming(by_assumptions, equalities), status);
      // A model that satisfies the formula demands STATUS_SAT in every theory. One that does not
      // demands STATUS_UNSAT only where the values decide; for Structures the two methods need
      // only agree, as checked above.
      if (holds(model, formula) || values_decide) {
        ASSERT_EQ(status, holds(model, formula) ? STATUS_SAT : STATUS_UNSAT);
      }
      if (status != STATUS_SAT) continue;
      EXPECT_TRUE(holds(model_of(by_model), formula + equalities));
      EXPECT_TRUE(holds(model_of(by_assumptions), formula + equalities));
    }
  }
}

struct Assumed {
  Terms formulas;
  /// Random formulas and the values of a random model.
  Terms assumptions;
};

// The two formulas are to be asserted and the rest assumed. The equalities fix each unknown, which
// makes a conflict with the random formulas likely and gives the cores something to leave out.
Assumed assumed(RandomFormulas& random) {
  Terms formulas = random.formulas(2);
  return {formulas, random.formulas(5) + value_equalities(random.model(), random.unknowns())};
}

/// Checks under the assumptions, and judges the model found, or else the core, which it gives.
std::optional<Terms> judged_core(context_t* ctx, const Terms& formulas, const Terms& assumptions) {
  // The function returns a value, so it can use only the EXPECT macros: the ASSERT ones return
  // without a value.
  if (check_assuming(ctx, assumptions) == STATUS_SAT) {
    EXPECT_TRUE(holds(model_of(ctx), formulas + assumptions));
    return std::nullopt;
  }
  const Terms core = core_of(ctx);
  for (term_t member : core) EXPECT_GT(std::ranges::count(assumptions, member), 0);
  // The core is judged in a fresh check with the asserted formulas, since it need not be
  // unsatisfiable without them.
  EXPECT_EQ(check(formulas + core), STATUS_UNSAT);
  return core;
}

TEST_P(Search, ACoreIsPartOfTheAssumptionsAndUnsatisfiableAgain) {
  size_t cores = 0, dropped = 0;
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const auto [formulas, assumptions] = assumed(random);
    const std::optional<Terms> core = judged_core(dpllt(formulas), formulas, assumptions);
    if (!core) continue;
    ++cores;
    dropped += assumptions.size() - core->size();
  }
  // With 40 seeds at least 11 must give a core, and the cores must leave out more than one
  // assumption on average. Otherwise the test could pass with hardly any cores, or with cores that
  // merely repeat the assumptions.
  EXPECT_GT(cores, kSeeds / 4);
  EXPECT_GT(dropped, cores);
}

/// Unknowns that the random formulas do not touch, so many that a linear search runs in a private
/// context.
Terms rising(type_t type) {
  // The chain says 0 <= x1 <= x2 and so on up to x120. Setting them all to 0 satisfies it, so
  // adding it to other formulas cannot change their answer.
  Terms chain;
  term_t previous = norvi_int32(0);
  for (int i = 0; i < 120; ++i) {
    const term_t next = norvi_new_uninterpreted_term(type);
    chain.push_back(norvi_arith_geq_atom(next, previous));
    previous = next;
  }
  return chain;
}

TEST_P(Search, AnswersModelsAndCoresHoldAmongManyOtherUnknowns) {
  const type_t type = GetParam() == Theory::LinearReals ? norvi_real_type() : norvi_int_type();
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const auto [formulas, assumptions] = assumed(random);
    // The chain is asserted but not handed to judged_core(). As it shares no unknown with the
    // rest, a core must be unsatisfiable with the random formulas alone.
    const std::optional<Terms> core =
        judged_core(dpllt(formulas + rising(type)), formulas, assumptions);
    EXPECT_EQ(core ? STATUS_UNSAT : STATUS_SAT, check(formulas + assumptions));
  }
}

TEST_P(Search, AContextThatPushesAndPopsAgreesWithAFreshOne) {
  for (unsigned seed = 0; seed < 5; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    context_t* ctx = context_with("mode", "multi-checks");
    // Each entry holds all the formulas in force at its level, so the last one is what a fresh
    // context must be given. The first entry stands for the base level.
    std::vector<Terms> levels{{}};
    for (int step = 0; step < 50; ++step) {
      const size_t action = random.below(4);
      // At the base level a push is forced, whatever was drawn. So the pop below has a level to
      // remove, and formulas are added only above the base.
      if (action == 0 || levels.size() == 1) {
        ASSERT_EQ(norvi_push(ctx), 0);
        levels.push_back(levels.back());
      } else if (action == 1) {
        ASSERT_EQ(norvi_pop(ctx), 0);
        levels.pop_back();
      } else {
        levels.back().push_back(random.formula());
        add(ctx, {levels.back().back()});
      }
      // About half of the steps skip the check, so several pushes, pops and additions can pile up
      // between two checks.
      if (random.below(2)) continue;
      const smt_status_t status = check(ctx);
      ASSERT_EQ(status, check(levels.back())) << step;
      ASSERT_TRUE(status == STATUS_UNSAT || holds(model_of(ctx), levels.back())) << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Theories, Search, all_theories(), testing::PrintToStringParamName());

}  // namespace
}  // namespace solving
