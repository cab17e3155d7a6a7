// Contexts that come and go one after another, each checked once, as a script that checks after
// every few assertions makes them. Each holds the last one's formulas and one of its own, and its
// answer must be that of brute force over every value of the unknowns, or over the reals that of a
// context that follows no other.
#include <algorithm>
#include <ranges>

#include "random_formulas.hpp"

namespace solving {
namespace {

/// Integers range from 0 to 3 here.
constexpr uint32_t kIntegerBits = 2;

uint32_t width_of(type_t type) {
  if (norvi_type_is_bool(type)) return 1;
  return norvi_type_is_int(type) ? kIntegerBits : norvi_bvtype_size(type);
}

term_t value_of(type_t type, uint32_t value) {
  if (norvi_type_is_bool(type)) return value ? norvi_true() : norvi_false();
  return norvi_type_is_int(type) ? number(static_cast<int32_t>(value))
                                 : norvi_bvconst_uint32(norvi_bvtype_size(type), value);
}

/// For every value of the unknowns, a bit for each formula that holds there.
std::vector<uint64_t> truth_table(const Terms& unknowns, const Terms& formulas) {
  std::vector<uint32_t> widths;
  uint32_t bits = 0;
  for (term_t x : unknowns) {
    widths.push_back(width_of(norvi_type_of_term(x)));
    bits += widths.back();
  }
  std::vector<uint64_t> table;
  for (uint32_t point = 0; point < 1u << bits; ++point) {
    Terms values;
    for (uint32_t i = 0, shift = 0; i < unknowns.size(); shift += widths[i++]) {
      const uint32_t value = point >> shift & ((1u << widths[i]) - 1);
      values.push_back(value_of(norvi_type_of_term(unknowns[i]), value));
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

/// Unknowns of one arithmetic type between 0 and 3, and equalities among them that all hold at one
/// point, so that a chain of them has a solution. Some can be solved for an unknown over the
/// integers, and some only over the reals.
struct Equalities {
  Equalities(RandomFormulas& random, type_t type, size_t count) : unknowns(random.unknowns()) {
    for (int i = 0; i < 3; ++i) unknowns.push_back(unknown(type));
    Terms numbers(unknowns.begin() + 1, unknowns.end());
    for (term_t x : numbers) {
      box.push_back(norvi_arith_geq_atom(x, number(0)));
      box.push_back(norvi_arith_leq_atom(x, number(3)));
    }
    std::vector<int32_t> point;
    for (size_t i = 0; i < numbers.size(); ++i) point.push_back(random.below(4));
    for (size_t e = 0; e < count; ++e) {
      Terms sides{number(0), number(0)};
      for (size_t i = 0; i < numbers.size(); ++i) {
        if (random.below(2)) continue;
        const int32_t coefficient = static_cast<int32_t>(random.below(5)) - 2;
        sides[0] = norvi_add(sides[0], norvi_mul(number(coefficient), numbers[i]));
        sides[1] = norvi_add(sides[1], number(coefficient * point[i]));
      }
      formulas.push_back(norvi_arith_eq_atom(sides[0], sides[1]));
    }
  }

  Terms unknowns;
  Terms box;
  Terms formulas;
};

using ArithmeticInTurn = TheoryTest;

// Over numbers a context takes over the equalities that it shares with the last one, solved. One
// that took them over while it did not assert them all would refute what holds, one that missed a
// solved unknown in a model would offer one that is none, and one that solved an integer with a
// coefficient other than a unit would find models where there are none.
TEST_P(ArithmeticInTurn, AnswerAsIfEachWereTheFirst) {
  constexpr size_t kRounds = 12;
  const bool is_integer = GetParam() == Theory::LinearIntegers;
  size_t answered[2] = {};
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    Equalities equalities(random, is_integer ? norvi_int_type() : norvi_real_type(), kRounds);
    // As in the rounds over bit-vectors, and each fourth round also holds an unknown at a value.
    Terms formulas = equalities.formulas;
    const auto drops_the_first = [](size_t round) { return round % 5 == 4; };
    for (size_t round = 0; round < kRounds; ++round)
      formulas.push_back(drops_the_first(round) ? norvi_not(formulas[0])
                         : round % 2            ? norvi_not(formulas.back())
                                                : random.formula(2));
    const term_t held = equalities.unknowns.back();
    const auto held_at = [&](size_t round) { return number(static_cast<int32_t>(round / 4)); };
    const auto asked = [&](size_t round) {
      const size_t first = drops_the_first(round) ? 1 : 0;
      Terms result = equalities.box;
      result.insert(result.end(), formulas.begin() + first, formulas.begin() + round / 2 + 1);
      return result;
    };
    const auto own = [&](size_t round) {
      Terms result{formulas[kRounds + round]};
      if (round % 4 == 3) result.push_back(norvi_arith_eq_atom(held, held_at(round)));
      return result;
    };
    std::vector<bool> expected;
    Terms judged = formulas + equalities.box;
    for (int32_t value = 0; value < 4; ++value)
      judged.push_back(norvi_arith_eq_atom(held, number(value)));
    const std::vector<uint64_t> table =
        is_integer ? truth_table(equalities.unknowns, judged) : std::vector<uint64_t>();
    const auto bits_of = [&](const Terms& asked) {
      uint64_t bits = 0;
      for (term_t f : asked) bits |= uint64_t{1} << (std::ranges::find(judged, f) - judged.begin());
      return bits;
    };
    for (size_t round = 0; round < kRounds; ++round) {
      const Terms all = asked(round) + own(round);
      if (is_integer) {
        expected.push_back(is_satisfiable(table, bits_of(all)));
      } else {
        // A collection first, so that the judge follows no context.
        norvi_garbage_collect(judged.data(), judged.size(), nullptr, 0, 0);
        expected.push_back(check(all) == STATUS_SAT);
      }
    }
    norvi_garbage_collect(judged.data(), judged.size(), nullptr, 0, 0);
    for (size_t round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(round);
      const Terms kept = asked(round);
      const term_t formula = formulas[kRounds + round];
      // Only such a context holds unknowns at the values of a model.
      context_t* ctx = round % 4 == 3 ? mcsat(kept) : dpllt(kept);
      smt_status_t status = STATUS_UNKNOWN;
      switch (round % 4) {
        case 0:
          add(ctx, {formula});
          status = check(ctx);
          break;
        case 1:
          ASSERT_EQ(norvi_push(ctx), 0);
          add(ctx, {formula});
          status = check(ctx);
          break;
        case 2: status = check_assuming(ctx, {formula}); break;
        case 3:
          add(ctx, {formula});
          status = check_against(ctx, model_of({held}, {held_at(round)}), {held});
          break;
      }
      ASSERT_EQ(status, expected[round] ? STATUS_SAT : STATUS_UNSAT);
      if (expected[round]) {
        model_t* model = model_of(ctx);
        EXPECT_TRUE(holds(model, kept + own(round)));
        if (is_integer) {
          EXPECT_TRUE(std::ranges::all_of(equalities.unknowns | std::views::drop(1),
                                          [&](term_t x) { return is_integral(model, x); }));
        }
      }
      ++answered[expected[round]];
      norvi_free_context(ctx);
    }
  }
  EXPECT_GT(answered[false], 5u);
  EXPECT_GT(answered[true], 5u);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ArithmeticInTurn, linear_numbers(),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace solving
