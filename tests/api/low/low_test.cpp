/*
 * Checks the lowest layer, where C integers become enumerators or wide integers and go back again.
 * One helper scans a range of integers to count the constants of each enumeration, and the other
 * cases test signs, names, null checks and comparisons at the limits of 32 bits.
 */
#include "low/low.hpp"

#include <gtest/gtest.h>

namespace Norvi2::Low {
namespace {

/// How many integers name a constant. Each of those must convert back to itself.
template <class Enum>
int count_constants() {
  int count = 0;
  // The scan begins below zero to include the negative constant of the term constructors.
  for (int64_t value = -2; value <= 10'000; ++value) {
    // An integer without a constant must throw exactly this message, so each round either counts
    // or ends in the handler.
    try {
      EXPECT_EQ(Enumeration<Enum>::to_int(Enumeration<Enum>::of_int(value)), value);
      ++count;
    } catch (const Common::Failure& failure) {
      EXPECT_STREQ(failure.what(), "enum to_int");
    }
  }
  return count;
}

TEST(Enumerations, ConvertExactlyTheirOwnValues) {
  EXPECT_EQ(count_constants<smt_inconclusive_status>(), 5);
  EXPECT_EQ(count_constants<smt_status>(), 7);
  EXPECT_EQ(count_constants<term_constructor>(), 44);
  EXPECT_EQ(count_constants<qval_tag>(), 9);
  EXPECT_EQ(count_constants<norvi_gen_mode>(), 3);
  EXPECT_EQ(count_constants<error_code>(), 122);
}

TEST(Enumerations, OnlyTheTermConstructorsAreSigned) {
  EXPECT_EQ(Conv::term_constructor::read(-1), NORVI_CONSTRUCTOR_ERROR);
  EXPECT_THROW(Conv::error_code::read(UINT32_MAX), Common::Failure);
  EXPECT_LT(Types::compare_term_constructor_t(NORVI_CONSTRUCTOR_ERROR, NORVI_EQ_TERM), 0);
  // Read as signed, UINT32_MAX would be -1 and sort below NO_ERROR.
  EXPECT_GT(Types::compare_error_code_t(error_code_t(UINT32_MAX), NO_ERROR), 0);
}

TEST(Enumerations, PrintAsTheirNames) {
  EXPECT_EQ(Types::show_smt_status(Conv::smt_status::read(4)), "`STATUS_UNSAT");
  EXPECT_EQ(Types::show_error_code(Conv::error_code::read(321)),
            "`CTX_HIGH_ORDER_FUN_NOT_SUPPORTED");
  EXPECT_EQ(Format::asprintf("%a", Types::pp_qval_tag, QVAL_ALGEBRAIC), "`QVAL_ALGEBRAIC");
  const auto interrupted = smt_inconclusive_status::STATUS_INTERRUPTED;
  EXPECT_EQ(Types::show_smt_inconclusive_status(interrupted),
            Types::show_smt_status(widen(interrupted)));
}

TEST(Low, TheChecksDifferAtZero) {
  // Zero passes the plain signed check, but the strict one and the unsigned one take it for a
  // failure.
  EXPECT_TRUE(sintcheck(0));
  EXPECT_FALSE(sintcheck(null_term));
  EXPECT_FALSE(strict_sintcheck(0));
  EXPECT_FALSE(uintcheck(0));
  EXPECT_TRUE(uintcheck(UINT32_MAX));
}

TEST(Low, IntegersWrapAndTheirOrderDoesNotOverflow) {
  // The low 32 bits of 2^33 - 2 are 0xFFFFFFFE, which is -2 when read as signed.
  EXPECT_EQ(Conv::sint::read(Conv::sint::write((Int(1) << 33) - 2)), -2);
  EXPECT_EQ(Conv::uint::read(Conv::uint::write(-1)), 4294967295);
  // The difference of these two does not fit into 32 bits, so a comparison by plain subtraction
  // could get the sign wrong.
  EXPECT_LT(Types::compare_term_t(INT32_MIN, INT32_MAX), 0);
  EXPECT_GT(Types::compare_uint_t(UINT32_MAX, 0), 0);
}

}  // namespace
}  // namespace Norvi2::Low
