// The constructors of Boolean terms, and of those that exist at every type.
#include <array>

#include "api/builders.hpp"
#include "terms/boolean.hpp"
#include "terms/functions.hpp"
#include "terms/general.hpp"

using namespace norvi;

namespace {

// Turns handles into terms, has a make function build the new term and returns its handle, all
// within guard_handle so that no exception crosses into C. The quantifiers and lambda share this
// helper; the other constructors do the same in their own lambdas or through build and build_all.
// The span given to make views a temporary that ends with the call, so make must not keep it.
term_t bind(Term (*make)(TermSpan, Term), uint32_t n, const term_t variables[], term_t body) {
  return guard_handle([&] { return make(terms(n, variables), term(body)); });
}

}  // namespace

term_t norvi_true() { return true_term.handle(); }
term_t norvi_false() { return false_term.handle(); }

term_t norvi_constant(type_t t, int32_t index) {
  return guard_handle([&] { return mk_scalar(type(t), index); });
}
term_t norvi_new_uninterpreted_term(type_t t) {
  return guard_handle([&] { return new_uninterpreted(type(t)); });
}
term_t norvi_new_variable(type_t t) {
  return guard_handle([&] { return new_variable(type(t)); });
}

// The forms with a fixed number of arguments end here, so f and its arguments are converted in one
// place.
term_t norvi_application(term_t f, uint32_t n, const term_t args[]) {
  return guard_handle([&] { return mk_application(term(f), terms(n, args)); });
}
// The parameter itself serves as an array of one for the length of the call.
term_t norvi_application1(term_t f, term_t a) { return norvi_application(f, 1, &a); }
term_t norvi_application2(term_t f, term_t a, term_t b) {
  // The temporary array lives until the end of the full expression, hence until the call has
  // returned. Keeping the result of data() in a variable first would leave it dangling.
  return norvi_application(f, 2, std::array{a, b}.data());
}
term_t norvi_application3(term_t f, term_t a, term_t b, term_t c) {
  return norvi_application(f, 3, std::array{a, b, c}.data());
}

term_t norvi_ite(term_t condition, term_t a, term_t b) {
  return guard_handle([&] { return mk_ite(term(condition), term(a), term(b)); });
}
term_t norvi_eq(term_t a, term_t b) { return build(mk_eq, a, b); }
// Negates the handle of the equation and builds no term for the disequation itself. It has no
// guard of its own, since norvi_eq does the conversions.
term_t norvi_neq(term_t a, term_t b) { return negated(norvi_eq(a, b)); }
term_t norvi_distinct(uint32_t n, const term_t args[]) { return build_all(mk_distinct, n, args); }

term_t norvi_not(term_t a) { return build(mk_not, a); }
term_t norvi_or(uint32_t n, const term_t args[]) { return build_all(mk_or, n, args); }
term_t norvi_and(uint32_t n, const term_t args[]) { return build_all(mk_and, n, args); }
term_t norvi_xor(uint32_t n, const term_t args[]) { return build_all(mk_xor, n, args); }
term_t norvi_or2(term_t a, term_t b) { return build(mk_or, a, b); }
term_t norvi_and2(term_t a, term_t b) { return build(mk_and, a, b); }
term_t norvi_xor2(term_t a, term_t b) { return build(mk_xor, a, b); }
// Three operands go to build_all as a braced list, with the same mk_or as the array form.
term_t norvi_or3(term_t a, term_t b, term_t c) { return build_all(mk_or, {a, b, c}); }
term_t norvi_and3(term_t a, term_t b, term_t c) { return build_all(mk_and, {a, b, c}); }
term_t norvi_xor3(term_t a, term_t b, term_t c) { return build_all(mk_xor, {a, b, c}); }
term_t norvi_iff(term_t a, term_t b) { return build(mk_iff, a, b); }
term_t norvi_implies(term_t a, term_t b) { return build(mk_implies, a, b); }

term_t norvi_tuple(uint32_t n, const term_t args[]) { return build_all(mk_tuple, n, args); }
// A pair is simply a tuple of two, so norvi_select and norvi_tuple_update apply to it as well.
term_t norvi_pair(term_t a, term_t b) { return build_all(mk_tuple, {a, b}); }
term_t norvi_triple(term_t a, term_t b, term_t c) { return build_all(mk_tuple, {a, b, c}); }
term_t norvi_select(uint32_t index, term_t tuple) {
  // Callers count components from 1, the term layer from 0: index 1 becomes position 0. The
  // subtraction is unsigned, so index 0 becomes 4294967295 and is not caught here.
  // norvi_proj_index adds the one back.
  return build_indexed(mk_select, tuple, index - 1);
}
term_t norvi_tuple_update(term_t tuple, uint32_t index, term_t value) {
  // The same shift from 1 to 0 as in norvi_select; the two must change together.
  return guard_handle([&] { return mk_tuple_update(term(tuple), index - 1, term(value)); });
}

// Here n counts the arguments of one point, not the number of updates: norvi_update2 changes f at
// the single point (a, b).
term_t norvi_update(term_t f, uint32_t n, const term_t args[], term_t value) {
  return guard_handle([&] { return mk_update(term(f), terms(n, args), term(value)); });
}
term_t norvi_update1(term_t f, term_t a, term_t value) { return norvi_update(f, 1, &a, value); }
term_t norvi_update2(term_t f, term_t a, term_t b, term_t value) {
  return norvi_update(f, 2, std::array{a, b}.data(), value);
}
term_t norvi_update3(term_t f, term_t a, term_t b, term_t c, term_t value) {
  return norvi_update(f, 3, std::array{a, b, c}.data(), value);
}

term_t norvi_forall(uint32_t n, const term_t variables[], term_t body) {
  return bind(mk_forall, n, variables, body);
}
term_t norvi_exists(uint32_t n, const term_t variables[], term_t body) {
  return bind(mk_exists, n, variables, body);
}
term_t norvi_lambda(uint32_t n, const term_t variables[], term_t body) {
  return bind(mk_lambda, n, variables, body);
}
