// S-expressions that share their parts as terms do, so that building one is linear however large
// its text would be.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace norvi {

class Document {
 public:
  /// The items of a list have smaller ids than the list.
  using Id = uint32_t;
  using Ids = std::vector<Id>;

  struct Expression {
    std::string text;  ///< empty for a list
    Ids items;
    uint64_t length;  ///< on one line; it saturates above the width of any frame
  };

  Id atom(std::string text);
  Id list(Ids items);
  Id list(std::string head, Ids operands);

  /// The same expression with each long part that it repeats named by a `let`. Its text is then
  /// linear in the size of the graph.
  Id abbreviate(Id root);

  const Expression& operator[](Id id) const { return expressions_[id]; }

 private:
  std::vector<uint32_t> count_uses(Id root) const;

  std::vector<Expression> expressions_;
};

}  // namespace norvi
