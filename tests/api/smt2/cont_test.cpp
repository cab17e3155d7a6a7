/*
 * Checks that a Cont puts off its work until get runs it, that it can be run again, and that long
 * chains do not use up the stack.
 */
#include "smt2/cont.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace Norvi2::SMT2 {
namespace {

TEST(Cont, OnlyTheFirstElementIsVisitedBeforeTheRun) {
  std::string visited;
  const auto visit = [&](char c) {
    visited += c;
    return Cont::return2(std::minus(), c, 'a');
  };
  // return2 keeps the function and its two arguments, so 'c' gives 'c' - 'a' = 2 when run.
  const auto offsets = Cont::map(visit, std::string("abc"));
  EXPECT_EQ(visited, "a");
  EXPECT_EQ(Cont::get(offsets), (std::vector{0, 1, 2}));
  EXPECT_EQ(visited, "abc");
  EXPECT_EQ(Cont::get(offsets), (std::vector{0, 1, 2}));
}

TEST(Cont, LongChainsNeedNoStack) {
  std::vector<int> numbers(200'000);
  std::iota(numbers.begin(), numbers.end(), 0);
  EXPECT_EQ(Cont::get(Cont::map(Cont::return_<int>, numbers)), numbers);

  size_t visits = 0;
  const auto visit = [&](int) {
    ++visits;
    return Cont::return_(std::monostate{});
  };
  Cont::get(Cont::iter(visit, numbers));
  EXPECT_EQ(visits, numbers.size());

  // Here the binds nest on the left: the outermost one wraps 199'999 others, a shape that plain
  // recursion would descend to the bottom.
  auto count = Cont::return_(0);
  for (int i = 0; i < 200'000; ++i) {
    count = Cont::bind(count, [](int n) { return Cont::return_(n + 1); });
  }
  EXPECT_EQ(Cont::get(count), 200'000);
}

}  // namespace
}  // namespace Norvi2::SMT2
