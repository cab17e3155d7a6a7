// The hash-consing table behind the builders. It trusts them: whatever it is given is taken to be
// well typed and in normal form.
#pragma once

#include <initializer_list>
#include <vector>

#include "terms/term.hpp"

namespace norvi::term_table {

/// The first `arity` words are the children, the rest the node's parameters.
Term intern(Kind kind, Type type, TermSpan words, size_t arity);

inline Term intern(Kind kind, Type type, TermSpan children) {
  return intern(kind, type, children, children.size());
}

inline Term intern(Kind kind, Type type, std::initializer_list<Term> children) {
  return intern(kind, type, TermSpan(children));
}

/// A parameter that is a plain number.
inline Term word(uint32_t value) { return Term(static_cast<term_t>(value)); }

inline Term intern_projection(Kind kind, Type type, Term argument, uint32_t position) {
  const Term words[] = {argument, word(position)};
  return intern(kind, type, words, 1);
}

/// An arithmetic or bit-vector constant.
Term intern_number(Type type, const Rational& value);

Term add_unknown(Kind kind, Type type);

bool is_live(Term t);
uint32_t size();

/// Frees every term that the roots do not reach, and returns the types of those that remain.
std::vector<Type> keep_only(Terms roots);
void reset();

}  // namespace norvi::term_table
