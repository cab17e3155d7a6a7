/*
 * Parses operands into terms and applies an operator to them inside Cont computations. The
 * combinators that give one term all come down to list, which parses the operands, hands the
 * operator the whole vector and passes the outcome through accepted_term; chainable instead yields
 * one term for each pair of neighbours. Whole terms go to a TermBuilder, and terms and formulas
 * run the computation at once for callers that want plain vectors.
 */
#include "smt2/parse_term.hpp"

#include <array>

#include "smt2/folds.hpp"
#include "smt2/term_builder.hpp"

namespace Norvi2::SMT2 {
namespace {

template <class Api>
Cont::t<Terms> parse_all(const SessionState& session, Sexps operands) {
  return Cont::map([&session](const Sexp& x) { return TermParser<Api>::parse(session, x); },
                   operands);
}

}  // namespace

template <class Api>
auto TermParser<Api>::atom(const SessionState& session, const std::string& text) -> t {
  return Cont::return_(TermBuilder<Api>(session, session.symbols).atom(text));
}

template <class Api>
auto TermParser<Api>::right_assoc(const SessionState& session, Binary f, Sexps operands) -> t {
  return list(
      session, [f](const Terms& x) { return fold_right(f, x); }, operands);
}

template <class Api>
auto TermParser<Api>::left_assoc(const SessionState& session, Binary f, Sexps operands) -> t {
  return list(
      session, [f](const Terms& x) { return fold_left(f, x); }, operands);
}

template <class Api>
Cont::t<Terms> TermParser<Api>::chainable(const SessionState& session, Binary f, Sexps operands) {
  return Cont::bind(parse_all<Api>(session, operands),
                    [f](const Terms& x) { return Cont::return_(relate_neighbours(f, x)); });
}

template <class Api>
auto TermParser<Api>::unary(const SessionState& session, Unary f, const Sexp& a) -> t {
  // The span holds one operand, so the parsed vector has just x[0].
  return list(session, [f](const Terms& x) { return f(x[0]); }, {&a, 1});
}

template <class Api>
auto TermParser<Api>::binary(const SessionState& session, Binary f, const Sexp& a, const Sexp& b)
    -> t {
  // With two operands the fold applies f once, as f(a, b).
  return left_assoc(session, std::move(f), std::array{a, b});
}

template <class Api>
auto TermParser<Api>::ternary(const SessionState& session, Ternary f, const Sexp& a, const Sexp& b,
                              const Sexp& c) -> t {
  return list(
      session, [f](const Terms& x) { return f(x[0], x[1], x[2]); }, std::array{a, b, c});
}

template <class Api>
auto TermParser<Api>::list(const SessionState& session, Nary f, Sexps operands) -> t {
  return Cont::bind(parse_all<Api>(session, operands),
                    [f](const Terms& x) { return Cont::return1(accepted_term, f(x)); });
}

template <class Api>
auto TermParser<Api>::parse(const SessionState& session, const Sexp& term) -> t {
  // Each call gets a fresh builder, so no let or quantifier name from an earlier term is visible
  // in this one.
  return Cont::return_(TermBuilder<Api>(session, session.symbols).build(term));
}

template <class Api>
Terms TermParser<Api>::terms(const SessionState& session, Sexps operands) {
  return Cont::get(parse_all<Api>(session, operands));
}

template <class Api>
Terms TermParser<Api>::formulas(const SessionState& session, Sexps operands) {
  Terms formulas = terms(session, operands);
  // Negating has the library object, in its own words, to what is not Boolean.
  for (const term_t formula : formulas) accepted_term(Api::Term::not1(formula));
  // The negations served only as a check; the caller gets the formulas as parsed, in their order.
  return formulas;
}

NORVI_SMT2_INSTANTIATE(TermParser);

}  // namespace Norvi2::SMT2
