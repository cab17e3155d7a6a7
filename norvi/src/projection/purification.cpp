/*
 * Rewrites literals so that what they say about eliminated terms is in comparisons of polynomials.
 * One Purifier takes the literals in turn: an atom is split by its kind, its impure subterms are
 * replaced from the bottom up, and the constraints that pin down each replacement join the same
 * output list. A new variable is given its value at creation, so terms built from it can be
 * evaluated by later steps. The tables last for the whole batch, so a quotient met in several
 * literals gets one variable.
 */
#include "projection/purification.hpp"

#include <algorithm>
#include <map>

#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/rebuild.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

class Purifier {
 public:
  explicit Purifier(Elimination& elimination) : elimination_(elimination) {}

  void add(Term literal) {
    const Term atom = literal.positive();
    const bool holds = !literal.is_negated();
    if (!elimination_.occurs_in(atom)) return require(literal);
    switch (atom.kind()) {
      case NORVI_DISTINCT_TERM: return add_distinct(atom.children(), holds);
      case NORVI_IS_INT_ATOM: return add_multiple(pure(atom[0]), mk_number(1), holds);
      case NORVI_DIVIDES_ATOM: return add_multiple(pure(atom[1]), atom[0], holds);
      default: return require(pure(atom).negated_if(!holds));
    }
  }

  Terms take_literals() { return std::move(literals_); }

 private:
  void require(Term literal) {
    if (literal != true_term) literals_.push_back(literal);
  }

  void add_multiple(Term a, Term b, bool holds) {
    require(mk_eq0(remainder(a, b)).negated_if(!holds));
  }

  /// The model's order takes as many literals as there are terms, not as there are pairs.
  void add_distinct(TermSpan terms, bool holds) {
    Terms sorted(terms.begin(), terms.end());
    const auto value = [&](Term t) -> const Real& { return elimination_.value(t); };
    std::ranges::stable_sort(sorted, {}, value);
    // Equal values lie side by side after sorting, so one zero gap is enough to refute
    // distinctness. Values 3, 1, 2 sort to 1, 2, 3 and need two strict gaps, which imply that all
    // three pairs differ.
    for (size_t i = 1; i < sorted.size(); ++i) {
      const Term gap = mk_sub(sorted[i], sorted[i - 1]);
      if (holds)
        require(mk_gt0(pure(gap)));
      else if (value(gap).sign() == 0)
        return require(mk_eq0(pure(gap)));
    }
  }

  bool is_pure(Term t) {
    return !t.has(kIntegers | kDivisions | kNonLinear) || t.is_unknown() ||
           !elimination_.occurs_in(t);
  }
  Term result(Term t) { return is_pure(t) ? t : results_.at(t); }

  Term pure(Term root) {
    // Children must be named before their parent, which looks their results up with at().
    walk_post_order(
        root, [&](Term t) { return is_pure(t) || results_.contains(t); },
        [&](Term t) { results_.emplace(t, name(t)); });
    return result(root);
  }

  Term name(Term t) {
    Terms args;
    for (Term child : t.children()) args.push_back(result(child));
    const Kind kind = t.kind();
    const bool is_division = kind == NORVI_RDIV || kind == NORVI_IDIV || kind == NORVI_IMOD;
    if (is_division && elimination_.value(args[1]).sign() == 0) {
      // No constraint can define a quotient by zero, so the divisor is pinned to zero and the node
      // stays. replace_outside_arithmetic has already cleared its dividend of eliminated terms.
      require(mk_eq0(std::exchange(args[1], mk_number(0))));
      return rebuild(t, args);
    }
    switch (kind) {
      case NORVI_RDIV: return real_quotient(args[0], args[1]);
      case NORVI_IDIV: return integer_quotient(args[0], args[1]);
      case NORVI_IMOD: return remainder(args[0], args[1]);
      case NORVI_FLOOR: return integer_quotient(args[0], mk_number(1));
      case NORVI_CEIL: return mk_neg(integer_quotient(mk_neg(args[0]), mk_number(1)));
      default: return std::ranges::equal(args, t.children()) ? t : rebuild(t, args);
    }
  }

  Term real_quotient(Term a, Term b) {
    const Term q =
        elimination_.new_variable(real_type, elimination_.value(a) / elimination_.value(b));
    // Without this, a and b could both be zero and q anything.
    require(!mk_eq0(b));
    require(mk_arith_eq(mk_mul(q, b), a));
    return q;
  }

  Term remainder(Term a, Term b) { return mk_sub(a, mk_mul(integer_quotient(a, b), b)); }

  Term integer_quotient(Term a, Term b) {
    const bool is_negative = elimination_.value(b).sign() < 0;
    if (is_negative) b = mk_neg(b);
    // The key has the positive divisor, so IDIV and IMOD, by b or by -b, share q and its two
    // bounds. For a = -7 and b = -2, q is floor(-7 / 2) = -4, the result is 4 and the remainder is
    // -7 - 4 * -2 = 1.
    Term& q = quotients_[{a, b}];
    if (q.is_null()) {
      const Rational value = (elimination_.value(a) / elimination_.value(b)).floor();
      q = elimination_.new_variable(int_type, value);
      // These imply that b is positive.
      const Term rest = mk_sub(a, mk_mul(q, b));
      require(mk_geq0(rest));
      require(mk_lt(rest, b));
    }
    return is_negative ? mk_neg(q) : q;
  }

  Elimination& elimination_;
  TermMap<Term> results_;
  std::map<std::pair<Term, Term>, Term> quotients_;
  Terms literals_;
};

}  // namespace

Terms purify(TermSpan literals, Elimination& elimination) {
  Purifier purifier(elimination);
  for (Term literal : literals) purifier.add(literal);
  return purifier.take_literals();
}

}  // namespace norvi
