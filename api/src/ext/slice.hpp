// Consecutive bits of a bit-vector term, named without making a term of them.
#pragma once

#include <utility>

#include "ext/occurrences.hpp"
#include "format/format.hpp"

namespace Norvi2::Ext {

struct TermSlice {
  // The first bit and the one past the last.
  using Indices = std::pair<int, int>;

  term_t extractee;
  // Absent for the whole term.
  std::optional<Indices> indices = {};

  bool operator==(const TermSlice&) const = default;
};

template <class EH>
struct Slices {
  using t = TermSlice;

  static t build(term_t extractee, std::optional<t::Indices> indices = {});
  static term_t to_term(const t& slice);
  static void pp(Format::Formatter& out, const t& slice);
  static int width(const t& slice);
  // These two look at the whole extractee, the bits outside the slice included.
  static bool is_free(term_t x, const t& slice);
  static TermSet fv(const t& slice);
};

}  // namespace Norvi2::Ext
