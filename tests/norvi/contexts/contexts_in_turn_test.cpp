// Contexts that come and go one after another, each checked once, as a script that checks after
// every few assertions makes them. Each holds the last one's formulas and one of its own, and its
// answer must be that of brute force over every value of the unknowns.
#include <algorithm>

#include "random_formulas.hpp"

namespace solving {
namespace {

/// For every value of the unknowns, a bit for each formula that holds there.
std::vector<uint64_t> truth_table(const Terms& unknowns, const Terms& formulas) {
  std::vector<uint32_t> widths;
  uint32_t bits = 0;
  for (term_t x : unknowns) {
    const type_t type = norvi_type_of_term(x);
    widths.push_back(norvi_type_is_bool(type) ? 1 : norvi_bvtype_size(type));
    bits += widths.back();
  }
  std::vector<uint64_t> table;
  for (uint32_t point = 0; point < 1u << bits; ++point) {
    Terms values;
    for (uint32_t i = 0, shift = 0; i < unknowns.size(); shift += widths[i++]) {
      const uint32_t value = point >> shift & ((1u << widths[i]) - 1);
      values.push_back(norvi_type_is_bool(norvi_type_of_term(unknowns[i]))
                           ? (value ? norvi_true() : norvi_false())
                           : norvi_bvconst_uint32(widths[i], value));
    }
    model_t* model = model_of(unknowns, values);
    uint64_t row = 0;
    for (size_t f = 0; f < formulas.size(); ++f) row |= uint64_t{holds(model, {formulas[f]})} << f;
    norvi_free_model(model);
    table.push_back(row);
  }
  return table;
}

bool is_satisfiable(const std::vector<uint64_t>& table, uint64_t formulas) {
  return std::ranges::any_of(table, [&](uint64_t row) { return (row & formulas) == formulas; });
}

using ContextsInTurn = LibraryTest;

// A context that took over another's clauses and kept one of its assertions would refute what
// holds, one that missed its own would offer a model that is none, and one that took them over
// after a collection had given their handles to other terms would do either.
TEST_F(ContextsInTurn, AnswerAsIfEachWereTheFirst) {
  constexpr size_t kRounds = 12;
  size_t answered[2] = {};
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(Theory::BitVectors, seed);
    // Formulas 0 to kRounds - 1 are asserted one more each round, and the others are each round's
    // own. Every other round's own is the negation of the last one's, and every fifth round
    // leaves formula 0 out and denies it instead.
    Terms formulas = random.formulas(kRounds, 2);
    const auto drops_the_first = [](size_t round) { return round % 5 == 4; };
    for (size_t round = 0; round < kRounds; ++round)
      formulas.push_back(drops_the_first(round) ? norvi_not(formulas[0])
                         : round % 2            ? norvi_not(formulas.back())
                                                : random.formula(2));
    const std::vector<uint64_t> table = truth_table(random.unknowns(), formulas);
    for (size_t round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(round);
      const term_t own = formulas[kRounds + round];
      const size_t first = drops_the_first(round) ? 1 : 0;
      const Terms kept(formulas.begin() + first, formulas.begin() + round / 2 + 1);
      context_t* ctx = dpllt(kept);
      // The own formula is asserted, asserted in a level of its own, or assumed.
      const bool is_assumed = round % 3 == 2;
      if (round % 3 == 1) {
        ASSERT_EQ(norvi_push(ctx), 0);
      }
      if (!is_assumed) add(ctx, {own});
      const smt_status_t status = is_assumed ? check_assuming(ctx, {own}) : check(ctx);
      uint64_t asked = uint64_t{1} << (kRounds + round);
      for (size_t i = first; i <= round / 2; ++i) asked |= uint64_t{1} << i;
      const bool expected = is_satisfiable(table, asked);
      ASSERT_EQ(status, expected ? STATUS_SAT : STATUS_UNSAT);
      if (expected) {
        EXPECT_TRUE(holds(model_of(ctx), kept + Terms{own}));
      }
      ++answered[expected];
      norvi_free_context(ctx);
    }
    norvi_garbage_collect(nullptr, 0, nullptr, 0, 0);
  }
  EXPECT_GT(answered[false], 5u);
  EXPECT_GT(answered[true], 5u);
}

// Two contexts in turn assert x = 1, which the second one's encoding then holds for good. After a
// collection has freed x, a term built like it may get its handle.
TEST_F(ContextsInTurn, TakeNothingOverFromBeforeACollection) {
  const term_t x = unknown(norvi_bv_type(4));
  const term_t old_fact = norvi_eq(x, norvi_bvconst_uint32(4, 1));
  for (int round = 0; round < 2; ++round) {
    context_t* ctx = dpllt({old_fact});
    ASSERT_EQ(check(ctx), STATUS_SAT);
    norvi_free_context(ctx);
  }
  norvi_garbage_collect(nullptr, 0, nullptr, 0, 0);
  const term_t y = unknown(norvi_bv_type(4));
  const term_t fact = norvi_eq(y, norvi_bvconst_uint32(4, 2));
  if (fact != old_fact) GTEST_SKIP() << "the collection gave the handle to no such term";
  context_t* ctx = dpllt({fact, norvi_eq(y, norvi_bvconst_uint32(4, 1))});
  EXPECT_EQ(check(ctx), STATUS_UNSAT);
}

}  // namespace
}  // namespace solving
