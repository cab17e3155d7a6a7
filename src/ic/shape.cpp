/*
 * Classifies the top operator of a side and extracts the operand beside x. The side is visited
 * with one overload per kind of node, and a TermStruct is visited once more through its view.
 * Binary operators, sums and products match only where x itself is an operand, not where it lies
 * deeper. Failure takes two forms: NotImplemented where no row fits, and an assertion for forms
 * the elimination has to split beforehand.
 */
#include "ic/shape.hpp"

#include <algorithm>

#include "ic/inverses.hpp"

namespace qe::IC {
namespace {

/// The elimination takes these shapes apart itself, and never asks about them.
[[noreturn]] void unexpected(int line) {
  throw Norvi2::Common::Assert_failure("src/ic/shape", line, 0);
}

struct Matcher {
  term_t x;
  bool is_equality;
  bool polarity;

  Match unless_equation() const {
    if (is_equality && polarity) unexpected(__LINE__);
    return {Shape::x};
  }

  Match operator()(const High::Atomic& v) const {
    if (v.term != x) throw NotImplemented();
    return unless_equation();
  }

  Match operator()(const High::Binary& v) const {
    const auto either = [&](Shape x_first, Shape x_second) -> Match {
      if (v.left == x) return {x_first, v.right};
      if (v.right == x) return {x_second, v.left};
      throw NotImplemented();
    };
    switch (v.constructor) {
      case NORVI_BV_DIV: return either(Shape::x_div_s, Shape::s_div_x);
      case NORVI_BV_REM: return either(Shape::x_rem_s, Shape::s_rem_x);
      case NORVI_BV_SHL: return either(Shape::x_shl_s, Shape::s_shl_x);
      case NORVI_BV_LSHR: return either(Shape::x_lshr_s, Shape::s_lshr_x);
      case NORVI_BV_ASHR: return either(Shape::x_ashr_s, Shape::s_ashr_x);
      case NORVI_EQ_TERM:
      case NORVI_BV_GE_ATOM:
      case NORVI_BV_SGE_ATOM: unexpected(__LINE__);
      default: throw NotImplemented();
    }
  }

  Match operator()(const High::BvSum& v) const {
    const auto own = std::ranges::find(v.components, x, &High::BvSum::Component::second);
    if (own == v.components.end()) throw NotImplemented();
    // With coefficient 1 or -1 the sum runs through every value modulo 2^w as x does, so the other
    // summands do not matter to an inequality. Otherwise x must stand alone: 3 * x is the product
    // row with s = 3.
    if (!is_equality && (is_one(own->first) || is_minus_one(own->first))) return {Shape::x};
    if (v.components.size() > 1) throw NotImplemented();
    return {Shape::s_mul_x, BV::bvconst_from_list(own->first)};
  }

  Match operator()(High::Product v) const {
    // Exactly one factor x to the power 1 must go, so x squared is refused. The erasure works on a
    // copy, and what is left of it becomes s.
    if (!v.is_bitvector || std::erase(v.factors, High::Product::Factor(x, 1)) != 1)
      throw NotImplemented();
    return {Shape::s_mul_x, Term::build(v)};
  }

  Match operator()(const ExtTerm::TermStruct& e) const { return std::visit(*this, e.view); }
  Match operator()(const ExtTerm::Bits&) const { unexpected(__LINE__); }
  Match operator()(const ExtTerm::SliceStruct& e) const {
    return Norvi2::Common::match(
        e.structure, [](const Leaf&) { return Match{Shape::x}; },
        [&](const And& all) {
          return Match{Shape::x_and_s, BV::bvand(beside_x(all.parts))};
        },
        [&](const Or& any) {
          return Match{Shape::x_or_s, BV::bvor(beside_x(any.parts))};
        },
        [&](const Not&) {
          if (is_equality) unexpected(__LINE__);
          // Complementing is a bijection, so under an inequality ~x can take every value just as x
          // can.
          return Match{Shape::x};
        });
  }

  Match operator()(const ExtTerm::Concat&) const {
    // A concatenation with fixed blocks does not reach every value, so row x would be wrong for an
    // inequality. A disequality only needs two different values, which x in one block provides.
    if (!is_equality) throw NotImplemented();
    return unless_equation();
  }

  Match operator()(const auto&) const { throw NotImplemented(); }

  Terms beside_x(const std::vector<SliceStructure>& operands) const {
    Terms others;
    // Only a leaf that is the whole of x is left out; a slice of x would be taken for another
    // operand.
    for (const SliceStructure& operand : operands)
      if (!operand.leaf() || *operand.leaf() != Ext::Slice::t{x})
        others.push_back(ExtTerm::to_term(ExtTerm::SliceStruct{operand}));
    return others;
  }
};

}  // namespace

Match match_shape(term_t x, const ExtTerm::t& side, bool is_equality, bool polarity) {
  return std::visit(Matcher{x, is_equality, polarity}, side);
}

}  // namespace qe::IC
