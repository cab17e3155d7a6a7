// Which terms a term is built from. Variable elimination asks the same questions over and over, so
// the answers are kept until the next cleanup event.
#pragma once

#include <set>

#include "ext/base.hpp"

namespace Norvi2::Ext {

using TermSet = std::set<term_t>;

template <class EH>
struct Occurrences {
  // Whether x occurs in a child of the node.
  static bool is_free_termstruct(term_t x, const High::termstruct& node);
  // Whether x occurs in t, even as a bound variable.
  static bool is_free(term_t x, term_t t);
  static TermSet fv_termstruct(const High::termstruct& node);
  // The uninterpreted terms of t.
  static TermSet fv(term_t t);
  static int width_of_term(term_t t);
};

}  // namespace Norvi2::Ext
