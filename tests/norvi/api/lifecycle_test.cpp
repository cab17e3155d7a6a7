// Names, reference counts, collection, and starting afresh.
#include "library.hpp"
#include "reference/random_terms.hpp"

namespace {

using namespace reference;

// A collected handle has no type. Once the handle is given to a new term it counts as live again,
// so this cannot tell the old term from its successor.
bool is_live(term_t t) { return norvi_type_of_term(t) != NULL_TYPE; }
void collect(bool keep_named = false) { norvi_garbage_collect(nullptr, 0, nullptr, 0, keep_named); }

using Lifecycle = FreshLibrary;
using Names = Library;

// Each term has a different bit width, so none can be the same term as another and stay alive by
// sharing its root. One collection runs with every root in place, and a second after all of them
// are released.
TEST_F(Lifecycle, EachKindOfRootKeepsItsTermsAndTypesAndNoMore) {
  const auto empty = std::pair(norvi_num_terms(), norvi_num_types());
  const auto unknown = [](uint32_t width) {
    return norvi_new_uninterpreted_term(norvi_bv_type(width));
  };
  // Only the negation is passed as a root below, so child has to survive as its operand.
  const term_t child = unknown(2), given = norvi_bvneg(child), counted = unknown(3);
  const term_t with_name = named("n", unknown(4)), assigned = unknown(5), asserted = unknown(6),
               lost = unknown(7);
  // The scalar type gets no reference of its own and has to survive through the tuple type.
  const type_t counted_type = norvi_tuple_type1(norvi_new_scalar_type(2));
  // Two increments and one decrement leave a count of one. The later decrement uses that up, and
  // the next must fail.
  norvi_incref_term(counted);
  norvi_incref_term(counted);
  norvi_decref_term(counted);
  norvi_incref_type(counted_type);
  model_t* model = norvi_new_model();
  // In five bits, 21 is 0b10101, the text expected after the collection.
  norvi_model_set_bv_uint32(model, assigned, 21);
  context_t* context = norvi_new_context(nullptr);
  norvi_assert_formula(context, norvi_bitextract(asserted, 0));

  norvi_garbage_collect(&given, 1, nullptr, 0, true);
  for (term_t t : {child, given, counted, with_name, assigned, asserted})
    EXPECT_TRUE(is_live(t)) << t;
  EXPECT_FAILS(norvi_bvnot(lost), NULL_TERM, INVALID_TERM);
  EXPECT_EQ(norvi_scalar_type_card(norvi_type_child(counted_type, 0)), 2u);
  EXPECT_EQ(show(norvi_get_value_as_term(model, assigned)), "0b10101");
  // These count the distinct terms and types that hold references, not the references themselves.
  EXPECT_EQ(std::pair(norvi_num_posref_terms(), norvi_num_posref_types()), std::pair(1u, 1u));

  norvi_decref_term(counted);
  EXPECT_FAILS(norvi_decref_term(counted), -1, BAD_TERM_DECREF);
  norvi_decref_type(counted_type);
  EXPECT_FAILS(norvi_decref_type(counted_type), -1, BAD_TYPE_DECREF);
  // The model and the context are roots too, so they must go before the counts can return to where
  // they started. This collection also ignores names, which lets "n" go.
  norvi_free_model(model);
  norvi_free_context(context);
  collect();
  EXPECT_EQ(std::pair(norvi_num_terms(), norvi_num_types()), empty);
  EXPECT_EQ(norvi_get_term_by_name("n"), NULL_TERM);
}

TEST_F(Lifecycle, SurvivorsKeepTheirStructureWhileHandlesAreUsedAgain) {
  std::vector<std::pair<term_t, std::string>> survivors;
  term_t highest = 0;
  uint32_t reclaimed = 0;
  for (unsigned seed = 0; seed < 90; ++seed) {
    const Sort themes[] = {{Sort::Real}, {Sort::Word, 3}, {Sort::Table}};
    RandomTerms random(seed, themes[seed % 3]);
    // No term is protected while a round is being built; collection happens only at the end of the
    // round.
    for (int n = 0; n < 10; ++n) highest = std::max(highest, random.make({Sort::Bool}, 4).term);
    // One sample per round gets a reference, so the rest of the round can be reclaimed and its
    // handles given out again.
    const term_t kept = random.samples().back().term;
    norvi_incref_term(kept);
    survivors.emplace_back(kept, show(kept));
    const uint32_t before = norvi_num_terms();
    collect();
    reclaimed += before - norvi_num_terms();
  }
  for (const auto& [t, text] : survivors) {
    EXPECT_EQ(show(t), text);
    // Parsing must arrive at the same handle, which shows that lookup of existing terms still
    // works after the collections.
    EXPECT_EQ(parse(text), t) << text;
  }
  // If handles were never reused, the highest would exceed the number of terms reclaimed. Staying
  // below it shows that freed handles came back into use.
  EXPECT_LT(highest, static_cast<term_t>(reclaimed));
}

TEST_F(Lifecycle, ARenamedCopyOfAQuantifierFindsItAfterACollection) {
  const term_t kept = named("kept", parse("(forall ((m Int)) (> m 0))"));
  // Nothing names or references this second quantifier, so the collections remove it from beside
  // the kept one.
  parse("(forall ((m Int)) (> m 1))");
  collect(true);
  collect(true);
  EXPECT_EQ(parse("(forall ((n Int)) (> n 0))"), kept);
}

TEST_F(Lifecycle, InitResetAndExitDiscardEverythingInAnyOrder) {
  const uint32_t empty = norvi_num_terms();
  // The list includes exit after exit, and each round after an exit builds terms without calling
  // init first, so exit too must leave a usable library.
  for (auto restart : {norvi_reset, norvi_init, norvi_exit, norvi_exit, norvi_init, norvi_reset}) {
    const term_t x = declare("x", norvi_real_type());
    norvi_incref_term(x);
    context_t* context = norvi_new_context(norvi_new_config());
    // The solution is irrational, so the model holds an algebraic number when it is discarded.
    norvi_assert_formula(context, parse("(= (* x x) 2)"));
    ASSERT_EQ(norvi_check_context(context, norvi_new_param_record()), STATUS_SAT);
    model_t* model = norvi_get_model(context, true);
    restart();
    EXPECT_EQ(norvi_num_terms(), empty);
    EXPECT_EQ(norvi_num_posref_terms(), 0u);
    EXPECT_FALSE(is_live(x));
    EXPECT_EQ(norvi_get_term_by_name("x"), NULL_TERM);
    // The context and model pointers predate the restart; both calls are expected to answer with
    // an error value.
    EXPECT_EQ(norvi_context_status(context), STATUS_ERROR);
    EXPECT_EQ(norvi_formula_true_in_model(model, norvi_true()), -1);
  }
}

TEST_F(Names, HideEachOtherUntilRemoved) {
  // The name now leads to j and hides i, yet j still prints under its first name. Removing the
  // name uncovers i again.
  norvi_set_term_name(j, "i");
  EXPECT_EQ(norvi_get_term_by_name("i"), j);
  EXPECT_STREQ(norvi_get_term_name(j), "j");
  norvi_remove_term_name("i");
  EXPECT_EQ(norvi_get_term_by_name("i"), i);
  norvi_clear_term_name(i);
  EXPECT_EQ(norvi_get_term_name(i), nullptr);
  EXPECT_EQ(norvi_get_term_by_name("i"), NULL_TERM);

  // Types and terms have separate name spaces, so "j" can stand for one of each.
  norvi_set_type_name(byte, "j");
  EXPECT_EQ(norvi_get_type_by_name("j"), byte);
  EXPECT_EQ(norvi_get_term_by_name("j"), j);
}

}  // namespace
