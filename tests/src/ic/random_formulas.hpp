// Random conjunctions of bit-vector literals in two variables, x and y, and one parameter, a, made
// of every operator that the elimination takes apart or refuses, at any width.
#pragma once

#include <array>
#include <random>

#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe::IC {

// The generator starts from a fixed seed, so a given width and the same sequence of calls yield
// the same random choices, and a failing round can be reproduced. Adding or reordering draws
// changes every formula that follows.
class RandomFormulas {
 public:
  using Term = Ext::Term;
  using BV = Term::BV;

  explicit RandomFormulas(int width) : width(width) {
    for (term_t* unknown : {&a, &x, &y}) *unknown = Term::new_uninterpreted(Ext::Type::bv(width));
  }

  term_t number(int64_t n) const { return BV::bvconst_int(width, n); }
  term_t any_number() { return number(generator()); }

  // Builds a term with exactly `depth` operator levels along p, while q may be shallower: at depth
  // 2, p has depth 1 and q depth 0 or 1. A leaf draws a number even if it then picks a variable.
  term_t word(int depth) {
    if (depth == 0) return std::array{a, x, y, any_number()}[generator() % 4];
    const term_t p = word(depth - 1), q = word(generator() % depth);
    switch (generator() % 18) {
      case 0: return BV::bvadd(p, q);
      case 1: return BV::bvsub(q, p);
      case 2: return BV::bvneg(p);
      case 3: return BV::bvmul(any_number(), p);
      case 4: return BV::bvmul(p, q);
      case 5: return BV::bvdiv(q, p);
      case 6: return BV::bvrem(p, q);
      case 7: return BV::bvshl(p, q);
      case 8: return BV::bvlshr(q, p);
      case 9: return BV::bvashr(q, p);
      case 10: return BV::bvand({p, q});
      case 11: return BV::bvor({q, p});
      case 12: return BV::bvxor({p, q});
      case 13: return BV::bvnot(p);
      case 14: return BV::rotate_left(p, generator() % width);
      // Cases 15 to 17 land here, so slicing gets 3 of 18 draws. A width of 1 leaves no place to
      // cut, and `reshaped` would take a remainder by zero.
      default: return width == 1 ? BV::bvnot(p) : reshaped(p, q);
    }
  }

  term_t literal() {
    const auto pred =
        std::array{NORVI_EQ_TERM, NORVI_BV_GE_ATOM, NORVI_BV_SGE_ATOM}[generator() % 3];
    // Separate declarators are evaluated in order, which keeps the draws for both sides in a fixed
    // sequence.
    const term_t left = word(generator() % 3), right = word(generator() % 2);
    const term_t atom = Term::build(High::Binary{pred, left, right});
    return generator() % 3 ? atom : Term::not1(atom);
  }

  term_t formula(int size) {
    Terms literals(size);
    for (term_t& each : literals) each = literal();
    return Term::andN(literals);
  }

  const int width;
  term_t a, x, y;
  std::mt19937 generator{1};

 private:
  /// Slices of p, and of q, put back together to the full width.
  term_t reshaped(term_t p, term_t q) {
    // The cut lies in 1 to width - 1, so neither slice is empty. With width 4 and cut 1, `low` is
    // bit 0 of p, and bits 1 to 3 of q fill the other three places.
    const int cut = 1 + generator() % (width - 1);
    const term_t low = BV::bvextract(p, 0, cut - 1);
    switch (generator() % 3) {
      case 0: return BV::zero_extend(low, width - cut);
      case 1: return BV::sign_extend(low, width - cut);
      default: return BV::bvconcat2(BV::bvextract(q, cut, width - 1), low);
    }
  }
};

}  // namespace qe::IC
