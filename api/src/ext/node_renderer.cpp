// One node of a term in SMT-LIB syntax. The library has only negation and disjunction, so the
// conjunctions, implications and strict inequalities that a reader expects are recovered here.
#include <map>
#include <ranges>

#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

// Gives the SMT-LIB head symbol for a constructor. The table is built once, on the first call. A
// constructor without an entry makes at() throw std::out_of_range, so any constructor that reaches
// this function needs a row here.
const char* operator_name(term_constructor_t constructor) {
  static const std::map<term_constructor_t, const char*> names = {
      {NORVI_IS_INT_ATOM, "is-int"},
      {NORVI_FLOOR, "floor"},
      {NORVI_CEIL, "ceil"},
      {NORVI_ABS, "abs"},
      {NORVI_NOT_TERM, "not"},
      {NORVI_EQ_TERM, "="},
      {NORVI_ARITH_GE_ATOM, ">="},
      {NORVI_ARITH_ROOT_ATOM, "ARITH_ROOT_ATOM"},
      {NORVI_BV_GE_ATOM, "bvuge"},
      {NORVI_BV_SGE_ATOM, "bvsge"},
      {NORVI_BV_DIV, "bvudiv"},
      {NORVI_BV_REM, "bvurem"},
      {NORVI_BV_SDIV, "bvsdiv"},
      {NORVI_BV_SREM, "bvsrem"},
      {NORVI_BV_SMOD, "bvsmod"},
      {NORVI_BV_SHL, "bvshl"},
      {NORVI_BV_LSHR, "bvlshr"},
      {NORVI_BV_ASHR, "bvashr"},
      {NORVI_RDIV, "/"},
      {NORVI_IDIV, "div"},
      {NORVI_IMOD, "mod"},
      {NORVI_DIVIDES_ATOM, "divides_atom"},
      {NORVI_BV_ARRAY, "bool-to-bv"},
      {NORVI_XOR_TERM, "xor"},
      {NORVI_TUPLE_TERM, "tuple"},
      {NORVI_DISTINCT_TERM, "distinct"},
      {NORVI_FORALL_TERM, "forall"},
      {NORVI_LAMBDA_TERM, "lambda"},
      {NORVI_SELECT_TERM, "tuple.select"},
      {NORVI_BIT_TERM, "bit_term"},
  };
  return names.at(constructor);
}

// SMT-LIB numerals have no sign, so a negative number becomes an application of minus: -5 gives (-
// 5).
Sexp integer(const mpz_class& n) {
  return n < 0 ? sexp("-", {atom(mpz_class(-n).get_str())}) : atom(n.get_str());
}

// A whole number prints without a division. Otherwise the sign stays with the numerator, so -3/4
// gives (/ (- 3) 4).
Sexp rational(const mpq_class& q) {
  if (q.get_den() == 1) return integer(q.get_num());
  return sexp("/", {integer(q.get_num()), integer(q.get_den())});
}

// Looks at the rendered text rather than the term, so a negated >= that already came out as < does
// not count as a negation.
bool is_negation(const Sexp& s) {
  return s.is_list() && s.items().size() == 2 && s.items()[0].is_atom("not");
}

// Rebuilds an implication from the rendered disjuncts of an or. Negated ones lose their not and
// become hypotheses, the others become conclusions, and each group keeps its order: (not a), c,
// (not b), d gives (=> (and a b) (or c d)).
Sexp implication(const Sexps& disjuncts) {
  Sexps hypotheses, conclusions;
  for (const Sexp& disjunct : disjuncts) {
    if (is_negation(disjunct)) {
      hypotheses.push_back(disjunct.items()[1]);
    } else {
      conclusions.push_back(disjunct);
    }
  }
  // With no negated disjunct there is nothing to imply from, so the plain disjunction stays. With
  // only negated ones, (not a) and (not b) give (not (and a b)).
  if (hypotheses.empty()) return grouped("or", conclusions);
  if (conclusions.empty()) return sexp("not", {grouped("and", hypotheses)});
  return sexp("=>", {grouped("and", hypotheses), grouped("or", conclusions)});
}

// The visitor behind node_to_sexp, with an overload for each kind of node. An overload writes just
// the top operator and hands the children back to `render`.
template <class EH>
struct NodeRenderer {
  using Term = HighTerm<EH>;

  // Borrowed from the caller of node_to_sexp. The visitor lives for a single visit, so it must not
  // be kept beyond that call.
  TermRenderer<EH>& render;

  // Constants are spelled out here, since the library would print a named one as its name.
  Sexp operator()(const High::Atomic& node) const {
    const auto& [constructor, t] = node;
    switch (constructor) {
      case NORVI_BOOL_CONSTANT: return atom(Term::bool_const_value(t) ? "true" : "false");
      case NORVI_BV_CONSTANT: return binary_literal(Term::bv_const_value(t));
      case NORVI_ARITH_CONSTANT: return rational(Term::rational_const_value(t));
      case NORVI_SCALAR_CONSTANT:
        // The value alone would not tell which scalar type the constant belongs to, so the type is
        // part of the text, as in (_ Const 2 T).
        return sexp("_", {atom("Const"), atom(Term::scalar_const_value(t)),
                          render.type(Term::type_of_term(t))});
      default: return leaf<Term>(t, library_text<EH>);
    }
  }

  Sexp operator()(const High::Unary& node) const {
    const auto& [constructor, child] = node;
    // These two cases must come before the general one, which would print a plain not. Here the
    // negation of (>= x y) becomes (< x y).
    if (constructor == NORVI_NOT_TERM && Term::constructor(child) == NORVI_ARITH_GE_ATOM) {
      return render.terms("<", Term::children(child));
    }
    // De Morgan: the negation of (or a b) becomes (and (not a) (not b)). The negation is applied
    // to the term before it is rendered, so each negated child can again take one of the shorter
    // forms, such as < for a negated >=.
    if (constructor == NORVI_NOT_TERM && Term::constructor(child) == NORVI_OR_TERM) {
      return sexp("and", List::map([&](term_t t) { return render.term(Term::not1(t)); },
                                   Term::children(child)));
    }
    return render.terms(operator_name(constructor), {child});
  }

  Sexp operator()(const High::Binary& node) const {
    const auto& [constructor, left, right] = node;
    return render.terms(operator_name(constructor), {left, right});
  }

  Sexp operator()(const High::Ite& node) const {
    const auto& [condition, then_term, else_term] = node;
    return render.terms("ite", {condition, then_term, else_term});
  }

  Sexp operator()(const High::Nary& node) const {
    const auto& [constructor, children] = node;
    // The operator table has no row for the disjunction, so it has to be caught before
    // operator_name is called. Its children are rendered first because implication() sorts them by
    // their text.
    if (constructor == NORVI_OR_TERM) return implication(each(children));
    return render.terms(operator_name(constructor), children);
  }

  Sexp operator()(const High::Binder& node) const {
    const auto& [constructor, variables, body] = node;
    return sexp(operator_name(constructor), {render.parameters(variables), render.term(body)});
  }

  // A function symbol is applied directly, as in (f a b). Anything else stands for an array and is
  // read by selects. That branch calls indices(), which needs an array style, so is_function must
  // hold whenever no style is set.
  Sexp operator()(const High::App& node) const {
    const auto& [f, arguments] = node;
    if (render.is_function(f)) return list(each(joined(f, arguments)));
    Sexp selected = render.term(f);
    // The first index is selected innermost. Curried arguments a and b give (select (select f a)
    // b), and the tuple style gives (select f (tuple a b)).
    for (const Sexp& index : indices(arguments)) selected = sexp("select", {selected, index});
    return selected;
  }

  Sexp operator()(const High::Update& node) const {
    const auto& [f, arguments, value] = node;
    // Without an array style the update stays flat, with the function, its arguments and the new
    // value side by side: (store f a b v).
    if (!render.arrays()) {
      Terms operands = joined(f, arguments);
      operands.push_back(value);
      return render.terms("store", operands);
    }
    if (render.is_function(f)) {
      EH::raise_bindings_error("Cannot update a function in SMTLib2: %s", library_text<EH>(f));
    }
    // A curried array is nested, so changing one cell means storing a new inner array at each
    // level above it. First walk down: arrays[i] is what the first i indices select, starting with
    // f itself at 0.
    const Sexps path = indices(arguments);
    Sexps arrays{render.term(f)};
    for (const Sexp& index : path) arrays.push_back(sexp("select", {arrays.back(), index}));
    Sexp stored = render.term(value);
    // Then store from the innermost level outwards. For indices a and b and value v, the first
    // round gives (store (select f a) b v) and the second gives (store f a (store (select f a) b
    // v)). The decrement inside the test lets the unsigned i reach 0 without wrapping.
    for (size_t i = path.size(); i-- > 0;) stored = sexp("store", {arrays[i], path[i], stored});
    return stored;
  }

  Sexp operator()(const High::Projection& node) const {
    const auto& [constructor, index, argument] = node;
    return indexed(operator_name(constructor), {index}, render.term(argument));
  }

  Sexp operator()(const High::BvSum& node) const {
    return sexp("bvadd",
                List::map(
                    [&](const auto& component) {
                      const auto& [bits, term] = component;
                      // The unit needs the same width as the coefficient, since monomial()
                      // compares the two as term handles.
                      const term_t one = Term::BV::bvconst_one(static_cast<int>(bits.size()));
                      return monomial("bvmul", Term::BV::bvconst_from_list(bits), one, term);
                    },
                    node.components));
  }

  Sexp operator()(const High::Sum& node) const {
    // A component without a term is the constant part: 3x + y + 2 gives (+ (* 3 x) y 2).
    return grouped("+", List::map(
                            [&](const auto& component) {
                              const auto& [q, term] = component;
                              return monomial("*", Term::Arith::mpq(q), Term::Arith::int_(1), term);
                            },
                            node.components));
  }

  Sexp operator()(const High::Product& node) const {
    const auto& [is_bv, powers] = node;
    Sexps factors;
    // A power is written out as repeated factors, with the base rendered once and copied. The
    // powers are taken last to first, so x squared followed by y gives (* y x x). An exponent of 0
    // adds no factor.
    for (const auto& [base, exponent] : powers | std::views::reverse) {
      factors.insert(factors.end(), exponent, render.term(base));
    }
    return sexp(is_bv ? "bvmul" : "*", std::move(factors));
  }

 private:
  // Takes `rest` by value, so the argument list inside the visited node is left as it was.
  static Terms joined(term_t first, Terms rest) {
    rest.insert(rest.begin(), first);
    return rest;
  }

  Sexps each(const Terms& terms) const {
    return List::map([&](term_t t) { return render.term(t); }, terms);
  }

  // One index for each level of the array that stands for a function.
  Sexps indices(const Terms& arguments) const {
    // Curry gives one index for each argument, Tuple a single index that holds them all. This has
    // to agree with function_type in printing.cpp, or the selects and stores would not fit the
    // printed sort.
    if (render.arrays()->style == ArrayStyle::Curry) return each(arguments);
    return {grouped("tuple", each(arguments))};
  }

  // Writes coefficient times term. Without a term only the coefficient is left, and a coefficient
  // equal to `one` is dropped. The caller supplies `one` because for bit vectors it depends on the
  // width.
  Sexp monomial(const char* times, term_t coefficient, term_t one,
                std::optional<term_t> term) const {
    if (!term) return render.term(coefficient);
    return coefficient == one ? render.term(*term) : render.terms(times, {coefficient, *term});
  }
};

}  // namespace

template <class EH>
Sexp node_to_sexp(TermRenderer<EH>& render, const High::termstruct& node) {
  return std::visit(NodeRenderer<EH>{render}, node);
}

// The template is defined in this source file, so other files can link only against the instances
// listed here. A further error handling policy needs its own line.
template Sexp node_to_sexp(TermRenderer<ExceptionsErrorHandling>&, const High::termstruct&);
template Sexp node_to_sexp(TermRenderer<NoErrorHandling>&, const High::termstruct&);

}  // namespace Norvi2::Ext
