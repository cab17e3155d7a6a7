/*
 * Takes terms apart, rebuilds them and turns values into terms, for the operations that need more
 * than one library call or a buffer. A query whose answer is needed first, such as a width or a
 * constructor, is chained to the next step with `EH::bind`. Where the library fills local
 * variables, `G::then_read` judges the status before a lambda hands them over. The member
 * templates are defined here and not in the header, so the instantiations at the end must stay
 * below them.
 */
#include "high/term.hpp"

#include "high/term_build.hpp"
#include "high/term_reveal.hpp"
#include "high/value_as_term.hpp"

namespace Norvi2::High {
namespace {

// A component of a sum may have no term: in 3x + 5, the 5 stands alone and its monomial is the
// null term.
std::optional<term_t> unless_null(term_t t) {
  return t == Low::null_term ? std::nullopt : std::optional(t);
}

}  // namespace

template <class EH>
Outcome<EH, Terms> TermModule<EH>::subst_terms(Substitution sigma, TermList terms) {
  // The library replaces the terms of this array in place, so it starts as a copy and the caller's
  // list stays as it was.
  Terms results(terms.begin(), terms.end());
  const int32_t status = ofTuples(norvi_subst_term_array, sigma, terms.count(), results.data());
  // Handing back the terms unchanged would pass the failure off as a result.
  if (!Low::sintcheck(status)) std::ranges::fill(results, Low::null_term);
  // Under a testing policy a bad status becomes the failure and the lambda does not run. Under
  // `NoErrorHandling` it runs anyway and delivers the null terms filled in above.
  return G::then_read(status, [&] { return std::move(results); });
}

template <class EH>
Outcome<EH, termstruct> TermModule<EH>::reveal(term_t t) {
  return EH::bind(constructor(t), [t](term_constructor c) { return Reveal<EH>::of(c, t); });
}

template <class EH>
auto TermModule<EH>::build(const termstruct& view) -> Made {
  return std::visit(Build<EH>(), view);
}

template <class EH>
Outcome<EH, Terms> TermModule<EH>::children(term_t t) {
  return EH::bind(num_children(t), [t](Int n) {
    // Without checks, a failed count arrives here as a negative number. It must be caught before
    // it sizes the vector, where it would turn into a huge length.
    if (n < 0) throw std::invalid_argument("List.init");
    Terms all(n);
    // With no children there is no first result to judge by, so the status below is 0, which
    // passes, and the outcome is an empty list.
    for (Int i = 0; i < n; ++i) all[i] = norvi_term_child(t, i);
    // Only the kind of the term can make a call fail, so the first speaks for all.
    return G::then_read(n == 0 ? 0 : all[0], [&] { return std::move(all); });
  });
}

template <class EH>
Outcome<EH, Bits> TermModule<EH>::bv_const_value(term_t t) {
  // The width comes first because it sizes the buffer, which gets one `int32_t` cell per bit and
  // is handed back as `bool`s.
  return EH::bind(bitsize(t), [t](Int width) {
    return G::template allocL<int32_t, bool>(width, norvi_bv_const_value, t);
  });
}

template <class EH>
Outcome<EH, const_val> TermModule<EH>::const_value(Atomic atom) {
  const term_t t = atom.term;
  switch (atom.constructor) {
    case NORVI_BOOL_CONSTANT:
      return G::fmap(bool_const_value(t), [](bool b) -> const_val { return Value::Bool{b}; });
    case NORVI_ARITH_CONSTANT:
      return G::fmap(rational_const_value(t),
                     [](mpq_class q) -> const_val { return Value::Rational{q}; });
    case NORVI_BV_CONSTANT:
      return G::fmap(bv_const_value(t), [](Bits bits) -> const_val {
        return Value::BV{std::ssize(bits), bits};
      });
    case NORVI_SCALAR_CONSTANT:
      // An index means something only within its scalar type, so the type is fetched first and
      // stored beside it.
      return EH::bind(type_of_term(t), [t](type_t type) {
        return G::fmap(scalar_const_value(t), [type](Int index) -> const_val {
          return Value::Scalar{type, index};
        });
      });
    // Any other constructor is no failure but gives `SYMBOLIC`, so callers can pass any atom.
    default: return EH::return_(const_val(Value::SYMBOLIC{}));
  }
}

template <class EH>
auto TermModule<EH>::const_as_term(const Value::Constant& value) -> Made {
  return std::visit(ValueAsTerm<EH>(), value);
}

// `convert` is stored in the visitor, which calls on it for the nodes inside the view.
// `const_as_term` has none to give, as its input is a plain constant.
template <class EH>
auto TermModule<EH>::qval_as_term(const std::function<Made(const qval_t&)>& convert,
                                  const value_view& view) -> Made {
  return std::visit(ValueAsTerm<EH>{convert}, view);
}

template <class EH>
Outcome<EH, Sum::Component> TermModule<EH>::sum_component(term_t t, Int i) {
  mpq_class coefficient;
  term_t monomial = 0;
  return G::then_read(norvi_sum_component(t, i, coefficient.get_mpq_t(), &monomial), [&] {
    return Sum::Component(std::move(coefficient), unless_null(monomial));
  });
}

template <class EH>
Outcome<EH, BvSum::Component> TermModule<EH>::bvsum_component(term_t t, Int i) {
  return EH::bind(bitsize(t), [&](Int width) {
    // The library writes one cell per bit, so the vector needs its full width before the call. The
    // cells become `Bits` only once the status has been judged.
    std::vector<int32_t> bits(width);
    term_t monomial = 0;
    return G::then_read(norvi_bvsum_component(t, i, bits.data(), &monomial), [&] {
      return BvSum::Component(Bits(bits.begin(), bits.end()), unless_null(monomial));
    });
  });
}

NORVI_HIGH_INSTANTIATE(TermModule);
NORVI_HIGH_INSTANTIATE(ArithModule);
NORVI_HIGH_INSTANTIATE(BVModule);

}  // namespace Norvi2::High
