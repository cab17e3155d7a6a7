/*
 * Pins down the order in which list operations visit elements, which effects make visible. The
 * plain `List::map` goes first to last, while `MList::map` goes last to first and still returns
 * its results in list order. Three monads probe this: a state that logs visits, plain values, and
 * a choice that resumes a continuation several times or not at all.
 */
#include "common/mlist.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "common/state_monad.hpp"

namespace Norvi2::Common {
namespace {

using Ints = std::vector<int>;

struct Identity {
  template <class T>
  using t = T;

  static auto return_(auto value) { return value; }
  static auto bind(auto value, auto then) { return then(std::move(value)); }
};

/// Every alternative is followed, so that a continuation is resumed many times, or never.
struct Choice {
  template <class T>
  using t = std::vector<T>;

  static auto return_(auto value) { return std::vector<decltype(value)>{value}; }
  template <class T, class F>
  static auto bind(const t<T>& alternatives, F then) {
    std::invoke_result_t<F, T> all;
    for (const T& alternative : alternatives)
      for (auto& result : then(alternative)) all.push_back(std::move(result));
    return all;
  }
};

TEST(List, MapsFirstToLast) {
  Ints seen;
  // `emplace_back` returns the new element, so one expression both records the visit and supplies
  // the value.
  const auto twice = [&](int x) { return 2 * seen.emplace_back(x); };
  EXPECT_EQ(List::map(twice, Ints{1, 2, 3}), (Ints{2, 4, 6}));
  EXPECT_EQ(seen, (Ints{1, 2, 3}));
}

TEST(MList, MapsLastToFirstAndFoldsFirstToLast) {
  using Log = StateMonad<Ints>;
  const auto logged = [](int x, int result) -> Log::t<int> {
    return [=](Ints log) {
      log.push_back(x);
      return std::pair(result, log);
    };
  };
  const auto mapped = MList<Log>::map<int>([&](int x) { return logged(x, 2 * x); }, Ints{1, 2, 3});
  // The log starts as {0}, and the visits to 3, 2 and 1 are appended to it.
  EXPECT_EQ(mapped({0}), std::pair(Ints{2, 4, 6}, Ints{0, 3, 2, 1}));

  const auto digit = [&](int number, int x) { return logged(x, 10 * number + x); };
  // The seed is itself a computation and runs first, logging 0 and giving 9. The digits then make
  // 91, 912 and 9123.
  EXPECT_EQ(MList<Log>::fold<int>(digit, logged(0, 9), Ints{1, 2, 3})({}),
            std::pair(9123, Ints{0, 1, 2, 3}));
  EXPECT_EQ(MList<Log>::fold<int>(digit, logged(0, 9), Ints{})({}), std::pair(9, Ints{0}));
}

TEST(MList, KeepsTheSameOrderOverPlainValues) {
  Ints seen;
  const auto twice = [&](int x) { return 2 * seen.emplace_back(x); };
  EXPECT_EQ(MList<Identity>::map<int>(twice, Ints{1, 2, 3}), (Ints{2, 4, 6}));
  EXPECT_EQ(seen, (Ints{3, 2, 1}));
}

TEST(MList, ResumedComputationsDoNotShareResults) {
  const auto either_sign = [](int x) { return Ints{x, -x}; };
  // The last element is chosen first and so varies slowest: both signs of 1 are paired with 2
  // before -2 is tried. Were the partial results shared, one branch would show up in another.
  EXPECT_EQ(MList<Choice>::map<int>(either_sign, Ints{1, 2}),
            (std::vector<Ints>{{1, 2}, {-1, 2}, {1, -2}, {-1, -2}}));
}

TEST(MList, AFailureSparesTheElementsBeforeIt) {
  Ints seen;
  const auto odd = [&](int x) { return seen.emplace_back(x) % 2 ? Ints{x} : Ints{}; };
  EXPECT_TRUE(MList<Choice>::map<int>(odd, Ints{0, 1, 2, 3}).empty());
  // The map starts from 3, which is odd, and 2 then leaves no alternative, so 1 and 0 are never
  // visited.
  EXPECT_EQ(seen, (Ints{3, 2}));
}

TEST(MList, AMillionDeferredStepsFitOnTheStack) {
  using Counter = StateMonad<int>;
  const auto next = [](int) -> Counter::t<int> {
    return [](int n) { return std::pair(n, n + 1); };
  };
  Ints expected(1'000'000);
  // Filled from the back, because the last element runs first and receives state 0, while the
  // first receives 999999.
  std::iota(expected.rbegin(), expected.rend(), 0);
  // The input serves only for its length, since `next` ignores the element. Nothing is counted
  // until the initial state 0 is supplied, and then the whole chain of steps runs at once.
  EXPECT_TRUE(MList<Counter>::map<int>(next, expected)(0).first == expected);
}

}  // namespace
}  // namespace Norvi2::Common
