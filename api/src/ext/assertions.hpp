// The formulas of a context, level by level, since the library does not hand them back.
#pragma once

#include <deque>
#include <exception>

#include "ext/printing.hpp"

namespace Norvi2::Ext {

struct AssertionLevels {
  // Most recent first. Absent once a blocking clause has made the level's content unknown.
  using Level = std::optional<std::deque<term_t>>;

  // Innermost first; never empty.
  std::deque<Level> levels;

  AssertionLevels() { levels.emplace_front(std::in_place); }

  // The number of pushes still open.
  int depth() const { return static_cast<int>(levels.size()) - 1; }
};

template <class EH>
struct AssertionStacks {
  using level = AssertionLevels::Level;
  using t = AssertionLevels;

  static t initial() { return {}; }

  struct BlockingClauseUsage : std::exception {
    const char* what() const noexcept override {
      return "Norvi2.Ext.Make(EH).Assertions.BlockingClauseUsage";
    }
  };

  // Outermost level first.
  static Terms assertions(const t& stack);
  static Format::Sexp to_sexp(const t& stack, const OptionalArrays& arrays = {});
  static void pp(Format::Formatter& out, const t& stack);
};

}  // namespace Norvi2::Ext
