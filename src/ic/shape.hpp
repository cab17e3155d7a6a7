// The shapes for which the tables have a row, and the test that finds one in a side of a literal.
#pragma once

#include "ic/vocabulary.hpp"

namespace qe::IC {

enum class Shape {
  x,  ///< or anything else that x can give every value
  s_div_x,
  x_div_s,
  s_rem_x,
  x_rem_s,
  s_shl_x,
  x_shl_s,
  s_lshr_x,
  x_lshr_s,
  s_ashr_x,
  x_ashr_s,
  s_mul_x,
  x_and_s,
  x_or_s,
};

struct Match {
  Shape shape;
  term_t s = NULL_TERM;
};

/// Raises NotImplemented if the side has none of the shapes.
Match match_shape(term_t x, const ExtTerm::t& side, bool is_equality, bool polarity);

}  // namespace qe::IC
