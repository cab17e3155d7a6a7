/*
 * Expressions are appended to one vector and refer to their items by index, so items precede the
 * lists that hold them. Counting uses runs down the ids and shortening runs up them, which spares
 * both a recursion.
 */
#include "text/document.hpp"

#include <algorithm>

#include "text/symbols.hpp"

namespace norvi {
namespace {

constexpr uint64_t kEndless = uint64_t{1} << 40;

/// Anything this short reads better written out again than behind a name.
constexpr uint64_t kLongestRepeated = 40;

}  // namespace

Document::Id Document::atom(std::string text) {
  const uint64_t length = text.size();
  expressions_.push_back({std::move(text), {}, length});
  return expressions_.size() - 1;
}

Document::Id Document::list(Ids items) {
  // Two parentheses and n - 1 spaces make n + 1: `(a bc)` is 3 + 1 + 2 = 6. Shared parts can
  // double the length at each level, hence the cap.
  uint64_t length = items.size() + 1;
  for (Id item : items) length = std::min(length + expressions_[item].length, kEndless);
  expressions_.push_back({{}, std::move(items), length});
  return expressions_.size() - 1;
}

Document::Id Document::list(std::string head, Ids operands) {
  operands.insert(operands.begin(), atom(std::move(head)));
  return list(std::move(operands));
}

std::vector<uint32_t> Document::count_uses(Id root) const {
  std::vector<uint32_t> uses(root + 1);
  uses[root] = 1;
  // Going down, every list that holds an item is handled before the item, so its count is final
  // when reached.
  for (Id id = root + 1; id-- > 0;)
    if (uses[id] > 0)
      for (Id item : expressions_[id].items) ++uses[item];
  return uses;
}

Document::Id Document::abbreviate(Id root) {
  if (expressions_[root].length <= kLongestRepeated) return root;
  const std::vector<uint32_t> uses = count_uses(root);
  Ids shortened(root + 1), definitions;
  for (Id id = 0; id <= root; ++id) {
    shortened[id] = id;
    if (uses[id] == 0 || expressions_[id].items.empty()) continue;
    // A copy, since `list` grows the vector that owns the original.
    Ids items = expressions_[id].items;
    for (Id& item : items) item = shortened[item];
    shortened[id] = list(std::move(items));
    if (uses[id] == 1 || expressions_[shortened[id]].length <= kLongestRepeated) continue;
    const Id name = atom(abbreviation(definitions.size() + 1));
    definitions.push_back(list({name, shortened[id]}));
    shortened[id] = name;
  }
  return definitions.empty() ? root : list("let", {list(std::move(definitions)), shortened[root]});
}

}  // namespace norvi
