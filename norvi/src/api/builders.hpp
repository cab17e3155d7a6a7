// The shapes that most term constructors share, so that each of them is one line.
#pragma once

#include "api/boundary.hpp"

namespace norvi {

inline term_t build(Term (*make)(Term), term_t a) {
  return guard_handle([&] { return make(term(a)); });
}

inline term_t build(Term (*make)(Term, Term), term_t a, term_t b) {
  return guard_handle([&] {
    const Term first = term(a);
    return make(first, term(b));
  });
}

inline term_t build_indexed(Term (*make)(Term, uint32_t), term_t a, uint32_t index) {
  return guard_handle([&] { return make(term(a), index); });
}

inline term_t build_all(Term (*make)(TermSpan), uint32_t n, const term_t args[]) {
  return guard_handle([&] { return make(terms(n, args)); });
}

inline term_t build_all(Term (*make)(TermSpan), std::initializer_list<term_t> args) {
  return build_all(make, args.size(), args.begin());
}

/// A failure stays one.
inline term_t negated(term_t formula) {
  return formula == NULL_TERM ? NULL_TERM : (!Term(formula)).handle();
}

}  // namespace norvi
