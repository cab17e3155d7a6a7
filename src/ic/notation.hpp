// Operators on bit-vector terms, so that a table of conditions reads like the mathematics.
// Comparisons and >> are unsigned; their signed forms have names.
#pragma once

#include <functional>

#include "ic/vocabulary.hpp"

namespace qe::IC {

struct Prop {
  term_t term;

  friend Prop operator&&(Prop p, Prop q) { return {Term::and2(p.term, q.term)}; }
  friend Prop operator||(Prop p, Prop q) { return {Term::or2(p.term, q.term)}; }
  friend Prop implies(Prop p, Prop q) { return {Term::implies(p.term, q.term)}; }
};

struct Word {
  term_t term;

  friend Word operator~(Word a) { return {BV::bvnot(a.term)}; }
  friend Word operator-(Word a) { return {BV::bvneg(a.term)}; }
  friend Word operator+(Word a, Word b) { return {BV::bvadd(a.term, b.term)}; }
  friend Word operator-(Word a, Word b) { return {BV::bvsub(a.term, b.term)}; }
  friend Word operator*(Word a, Word b) { return {BV::bvmul(a.term, b.term)}; }
  friend Word operator/(Word a, Word b) { return {BV::bvdiv(a.term, b.term)}; }
  friend Word operator&(Word a, Word b) { return {BV::bvand({a.term, b.term})}; }
  friend Word operator|(Word a, Word b) { return {BV::bvor({a.term, b.term})}; }
  friend Word operator<<(Word a, Word b) { return {BV::bvshl(a.term, b.term)}; }
  friend Word operator>>(Word a, Word b) { return {BV::bvlshr(a.term, b.term)}; }
  friend Word ashr(Word a, Word b) { return {BV::bvashr(a.term, b.term)}; }

  friend Prop operator==(Word a, Word b) { return {Term::eq(a.term, b.term)}; }
  friend Prop operator!=(Word a, Word b) { return {Term::neq(a.term, b.term)}; }
  friend Prop operator>=(Word a, Word b) { return {BV::bvge(a.term, b.term)}; }
  friend Prop operator>(Word a, Word b) { return {BV::bvgt(a.term, b.term)}; }
  friend Prop operator<(Word a, Word b) { return {BV::bvlt(a.term, b.term)}; }
  friend Prop sge(Word a, Word b) { return {BV::bvsge(a.term, b.term)}; }
  friend Prop sgt(Word a, Word b) { return {BV::bvsgt(a.term, b.term)}; }
  friend Prop sle(Word a, Word b) { return {BV::bvsle(a.term, b.term)}; }
  friend Prop slt(Word a, Word b) { return {BV::bvslt(a.term, b.term)}; }
};

/// The least and the greatest signed value of a width.
inline term_t mins(Int width) { return BV::bvconst_mpz(width, mpz_class(1) << (width - 1)); }
inline term_t maxs(Int width) { return BV::bvnot(mins(width)); }

/// What a row of a table may mention: t is the side without x, and s the operand beside x.
struct Symbols {
  Word s, t;
  Int w = Term::bitsize(t.term);
  Word zero = number(0), one = number(1), ones = number(-1), width = number(w);
  Word minS{mins(w)}, maxS{maxs(w)};
  Prop always{Term::true0()};

  Word number(Int n) const { return {BV::bvconst_int(w, n)}; }

  /// Whether `holds` for some amount from 0 to the width.
  Prop some_shift(const std::function<Prop(Word)>& holds) const {
    Terms cases;
    for (Int i = 0; i <= w; ++i) cases.push_back(holds(number(i)).term);
    return {Term::orN(cases)};
  }
};

}  // namespace qe::IC
