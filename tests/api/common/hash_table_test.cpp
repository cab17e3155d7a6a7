/*
 * Checks the hash table through its public operations: stacked bindings, copying, memoized
 * computation and printing. Each test builds its own table, so their order does not matter.
 */
#include "common/hash_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvi2::Common {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// Sorting keeps the tests independent of the order in which the table lists its bindings.
Pairs sorted(const HStrings<int>& table) {
  Pairs pairs = table.to_list();
  std::ranges::sort(pairs);
  return pairs;
}

TEST(HashTable, BindingsOfOneKeyFormAStack) {
  auto table = HStrings<int>::create(1);
  table.add("a", 1);
  table.add("a", 2);
  // Overwrites only the newest binding, so 2 gives way to 3 while the hidden 1 stays.
  table.replace("a", 3);
  EXPECT_EQ(table.find("a"), 3);
  EXPECT_EQ(table.length(), 2);
  EXPECT_EQ(sorted(table), (Pairs{{"a", 1}, {"a", 3}}));

  table.remove("a");
  EXPECT_EQ(table.find("a"), 1);
  table.remove("a");
  // The key is already gone here, and removing it once more must do nothing.
  table.remove("a");
  EXPECT_FALSE(table.mem("a"));
  EXPECT_EQ(table.length(), 0);
  EXPECT_THROW(table.find("a"), Not_found);
  EXPECT_EQ(table.find_opt("a"), std::nullopt);
  EXPECT_EQ(table.get_or("a", 7), 7);
}

TEST(HashTable, ACopyGoesItsOwnWay) {
  HStrings<int> table;
  // The second "a" replaces the first instead of hiding it, which leaves two bindings.
  table.replace_seq(Pairs{{"a", 1}, {"b", 2}, {"a", 3}});
  const auto copy = table.copy();
  table.reset();
  EXPECT_EQ(table.length(), 0);
  EXPECT_EQ(sorted(copy), (Pairs{{"a", 3}, {"b", 2}}));
}

TEST(HashTable, ComputesAMissingValueOnceEvenIfThatFillsTheTable) {
  HashTable<int, long> table;
  int computed = 0;
  const std::function<long(int)> fibonacci = [&](int n) {
    // The callback adds entries to the table while the outer call is still waiting for its value,
    // so no position found before the callback may be relied on after it.
    return table.get_or_add(n, [&](int) {
      ++computed;
      return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2);
    });
  };
  EXPECT_EQ(fibonacci(50), 12586269025);
  // One computation for each n from 0 to 50.
  EXPECT_EQ(computed, 51);
}

TEST(HashTable, PrintsHiddenBindingsToo) {
  HStrings<int> table;
  table.add("a", 1);
  table.add("a", 2);
  const auto key = [](Format::Formatter& out, const std::string& s) {
    Format::fprintf(out, "%s", s);
  };
  const auto value = [](Format::Formatter& out, int n) { Format::fprintf(out, "%i", n); };
  const auto pp = [&](Format::Formatter& out, const auto& t) { t.pp(key, value, out); };
  EXPECT_EQ(Format::asprintf("@[<h>%a@]", pp, table), "a -> 2, a -> 1");
}

}  // namespace
}  // namespace Norvi2::Common
