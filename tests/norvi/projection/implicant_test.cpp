// Implicants and supports, judged by a satisfiability check and by evaluation in other models.
#include <algorithm>

#include "generalizing.hpp"
#include "random_formulas.hpp"

namespace solving {
namespace {

// The result is a set of literals, and the tests below compare it without regard to order.
Terms implicant(model_t* model, const Terms& formulas) {
  return filled_by([&](term_vector_t* literals) {
    return norvi_implicant_for_formulas(model, formulas.size(), formulas.data(), literals);
  });
}

Terms support(model_t* model, term_t t) {
  return filled_by([&](term_vector_t* found) { return norvi_model_term_support(model, t, found); });
}

// Strips at most one negation first, so the negation of a literal counts as a literal too. An
// equality counts only when its sides are not Boolean; between Booleans it is a connective, which
// an implicant should have decided.
bool is_literal(term_t t) {
  if (norvi_term_constructor(t) == NORVI_NOT_TERM) t = norvi_not(t);
  switch (norvi_term_constructor(t)) {
    case NORVI_OR_TERM:
    case NORVI_XOR_TERM:
    case NORVI_ITE_TERM: return false;
    case NORVI_EQ_TERM: return !norvi_term_is_bool(norvi_term_child(t, 0));
    default: return true;
  }
}

using RandomImplicant = TheoryTest;
INSTANTIATE_TEST_SUITE_P(Theories, RandomImplicant, all_theories());

TEST_P(RandomImplicant, IsTrueLiteralsThatImplyTheFormulas) {
  RandomFormulas random(GetParam(), 1);
  for (int round = 0; round < 40; ++round) {
    model_t* model = random.model();
    const Terms formulas = made_true(model, random.formulas(2, 4));
    const Terms literals = implicant(model, formulas);
    EXPECT_TRUE(holds(model, literals));
    EXPECT_TRUE(std::ranges::all_of(literals, is_literal));
    // Any point of the box where the literals hold but some formula fails would satisfy this
    // conjunction. STATUS_UNSAT therefore shows that the literals imply the formulas throughout
    // the box.
    const Terms elsewhere{box_around(random.unknowns()), norvi_not(all_of(formulas))};
    EXPECT_EQ(check(literals + elsewhere), STATUS_UNSAT);
  }
}

TEST_P(RandomImplicant, SupportFixesTheValue) {
  RandomFormulas random(GetParam(), 2);
  for (int round = 0; round < 200; ++round) {
    model_t* model = random.model();
    const Terms formula = made_true(model, random.formulas(1, 4));
    Terms needed = support(model, formula[0]);
    // Every model here leaves the functions at their defaults.
    std::erase_if(needed, norvi_term_is_function);
    // With the needed unknowns fixed at their values in the first model, the formula must stay
    // true whatever the others are. A support that misses an unknown fails here once another model
    // changes the outcome.
    for (int other = 0; other < 5; ++other)
      EXPECT_TRUE(holds(random.model(), {at(model, needed, formula[0])}));
  }
}

using Implicant = LibraryTest;

TEST_F(Implicant, FollowsOnlyTheBranchTakenAndReusesWhatIsForced) {
  const term_t p = boolean(), q = boolean(), x = real(), y = real();
  model_t* model = model_of({p, q, x, y}, {norvi_true(), norvi_true(), number(-3), number(1)});
  const term_t size = norvi_ite(q, norvi_abs(x), y);
  const Terms formulas{norvi_or2(p, q), norvi_arith_gt_atom(size, number(2))};

  // With q true and x = -3, size is |x| = 3, which exceeds 2. Literal q settles both the branch
  // and the disjunction, so p is not wanted. x <= 0 settles the sign under the absolute value and
  // turns size > 2 into x < -2. The branch not taken keeps y out.
  const Terms literals{q, norvi_arith_leq0_atom(x), norvi_arith_lt_atom(x, number(-2))};
  EXPECT_TRUE(std::ranges::is_permutation(implicant(model, formulas), literals));
  EXPECT_TRUE(std::ranges::is_permutation(support(model, size), Terms{q, x}));
}

TEST_F(Implicant, FailsOnWhatIsFalseOrHasNoValue) {
  const term_t v = norvi_new_variable(norvi_int_type());
  const term_t open = norvi_arith_gt0_atom(v);
  const std::pair<term_t, error_code_t> cases[] = {{boolean(), EVAL_NO_IMPLICANT},
                                                   {open, EVAL_FREEVAR_IN_TERM},
                                                   {norvi_forall(1, &v, open), EVAL_QUANTIFIER},
                                                   {real(), TYPE_MISMATCH},
                                                   {NULL_TERM, INVALID_TERM}};
  for (const auto& [formula, code] : cases) {
    term_vector_t literals{};
    EXPECT_EQ(norvi_implicant_for_formula(norvi_new_model(), formula, &literals), -1);
    EXPECT_EQ(norvi_error_code(), code);
  }
}

TEST_F(Implicant, SurvivesDepthAndSharing) {
  const term_t p = boolean(), q = boolean(), x = integer();
  model_t* model = model_of({p, q, x}, {norvi_true(), norvi_true(), number(0)});
  term_t t = x;
  // Both conditions are true, so t ends up equal to x + 100,000, while each step uses the previous
  // t twice. Walked as a tree that is 2^100,000 paths, so the library has to visit shared terms
  // once and cannot lean on a deep call stack.
  for (int depth = 0; depth < 100'000; ++depth)
    t = norvi_ite(depth % 2 ? p : q, norvi_add(t, number(1)), t);
  const term_t formula = norvi_arith_gt0_atom(t);

  const Terms literals{p, q, norvi_arith_gt_atom(x, number(-100'000))};
  EXPECT_TRUE(std::ranges::is_permutation(implicant(model, {formula}), literals));
  EXPECT_EQ(support(model, formula).size(), 3);
}

}  // namespace
}  // namespace solving
