// S-expressions to terms, and the combinators with which a caller can add operators of its own.
#pragma once

#include <functional>
#include <string>

#include "smt2/cont.hpp"
#include "smt2/session.hpp"

namespace Norvi2::SMT2 {

// The terms that come out are valid under either policy. A combinator parses its first operand at
// once and the others while its computation runs, so the session must outlive that.
template <class Api>
struct TermParser {
  using t = Cont::t<term_t>;
  using Unary = std::function<term_t(term_t)>;
  using Binary = std::function<term_t(term_t, term_t)>;
  using Ternary = std::function<term_t(term_t, term_t, term_t)>;
  using Nary = std::function<term_t(const Terms&)>;

  static t atom(const SessionState& session, const std::string& text);
  static t right_assoc(const SessionState& session, Binary f, Sexps operands);
  static t left_assoc(const SessionState& session, Binary f, Sexps operands);
  // f of each pair of neighbours, the last pair first.
  static Cont::t<Terms> chainable(const SessionState& session, Binary f, Sexps operands);
  static t unary(const SessionState& session, Unary f, const Sexp& a);
  static t binary(const SessionState& session, Binary f, const Sexp& a, const Sexp& b);
  static t ternary(const SessionState& session, Ternary f, const Sexp& a, const Sexp& b,
                   const Sexp& c);
  static t list(const SessionState& session, Nary f, Sexps operands);
  static t parse(const SessionState& session, const Sexp& term);

  // The operands of a command, in order. Formulas must be Boolean.
  static Terms terms(const SessionState& session, Sexps operands);
  static Terms formulas(const SessionState& session, Sexps operands);
};

}  // namespace Norvi2::SMT2
