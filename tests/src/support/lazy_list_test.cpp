/*
 * Checks that lazy lists compute nodes on demand, once each, and without deep recursion, and that
 * lists with costs merge in the right order. One helper counts computed nodes; the other builds
 * lists of elements paired with costs.
 */
#include "support/lazy_list.hpp"

#include <gtest/gtest.h>

#include "support/utils.hpp"

namespace qe {
namespace {

using Utils::CLL;
using Ints = std::vector<int>;
using Costed = std::vector<std::pair<int, int>>;

// Counts the nodes that are computed.
LazyList::t<int> range(int first, int end, int& computed) {
  // The counter is captured by reference and must outlive the list. The final empty node counts
  // too, so a fully read range(0, 5) adds 6.
  return LazyList::t<int>([=, &computed]() -> LazyList::Node<int> {
    ++computed;
    if (first == end) return LazyList::Nil;
    return {{first, range(first + 1, end, computed)}};
  });
}

CLL::t<int> costed(const Costed& elements) {
  auto list = LazyList::empty<std::pair<int, int>>();
  // Goes backwards because `cons` adds at the front.
  for (auto x = elements.rbegin(); x != elements.rend(); ++x) list = LazyList::cons(*x, list);
  return list;
}

TEST(LazyList, ComputesOnlyWhatIsTakenAndOnlyOnce) {
  int computed = 0;
  const auto source = range(0, 5, computed);
  const auto twice = [](int x) { return LazyList::cons(x, LazyList::return_(-x)); };
  const auto list = LazyList::flatten(LazyList::map(twice, LazyList::append(source, source)));
  EXPECT_EQ(LazyList::extract(0, list), Ints{});
  EXPECT_EQ(computed, 0);
  EXPECT_EQ(LazyList::extract(4, list), (Ints{0, 0, 1, -1}));
  // Each source element gives two results, so four results need only the nodes of 0 and 1.
  EXPECT_EQ(computed, 2);
  EXPECT_EQ(LazyList::length(list), 20);
  EXPECT_EQ(LazyList::extract(99, source), (Ints{0, 1, 2, 3, 4}));
  // The source was appended to itself and then read again, yet its 5 elements and its end were
  // computed once.
  EXPECT_EQ(computed, 6);
}

// Asking for two elements when only one passes forces a walk to the very end, past 299,999 empty
// inner lists, where one stack frame for each would be too deep.
TEST(LazyList, LongListsNeedNoStack) {
  constexpr int n = 300'000;
  int computed = 0;
  const auto only_last = [](int x) {
    return x == n - 1 ? LazyList::return_(x) : LazyList::empty<int>();
  };
  EXPECT_EQ(LazyList::extract(2, LazyList::bind(range(0, n, computed), only_last)), Ints{n - 1});
}

// c1 and c2 are the positions of the first elements, and a cost is the gap to what follows. In the
// last case 11 stands at 1 and 1 at 3, so the merged list starts at 1 with a gap of 3 - 1 = 2. At
// equal positions the lists take turns.
TEST(CLazyList, MixMergesByPosition) {
  const struct {
    int c1;
    Costed l1;
    int c2;
    Costed l2;
    int start;
    Costed merged;
  } cases[] = {
      {0, {{1, 0}, {2, 0}}, 0, {{11, 0}, {12, 0}}, 0, {{1, 0}, {11, 0}, {2, 0}, {12, 0}}},
      {0, {{1, 0}}, 100, {{11, 0}}, 0, {{1, 0}, {11, 0}}},
      {3, {{1, 2}}, 1, {{11, 5}}, 1, {{11, 2}, {1, 2}}},
  };
  for (const auto& c : cases) {
    const auto [start, merged] = CLL::mix(c.c1, costed(c.l1), c.c2, costed(c.l2));
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(LazyList::extract(9, merged), c.merged);
  }
}

// The inner list of 10 starts at 0 and that of 20 at 5. With a gap of 1, 12 stands at 1 and
// precedes 21; with a gap of 10 it stands at 10 and comes after.
TEST(CLazyList, BindAddsInnerCostsToOuterOnes) {
  const auto with_inner_gap = [](int gap) {
    const auto inner = [gap](int x) { return costed({{x + 1, gap}, {x + 2, 0}}); };
    return LazyList::extract(9, CLL::bind(costed({{10, 5}, {20, 0}}), inner));
  };
  EXPECT_EQ(with_inner_gap(1), (Costed{{11, 1}, {12, 0}, {21, 0}, {22, 0}}));
  EXPECT_EQ(with_inner_gap(10), (Costed{{11, 5}, {21, 0}, {22, 0}, {12, 0}}));
}

}  // namespace
}  // namespace qe
