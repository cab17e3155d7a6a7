/*
 * Turns types, terms and model values into nodes of a Document and has lay_out fill the frame with
 * them. A Printer remembers the ids of types, terms and stored tuples; terms are visited children
 * first, so a parent finds its children's ids in terms_. The printing functions collect the top
 * expressions in order and call text last, which abbreviates them and lays them out. Named types
 * and named unknowns printed on their own skip the Printer.
 */
#include "text/printer.hpp"

#include <functional>
#include <map>

#include "models/evaluator.hpp"
#include "models/function.hpp"
#include "terms/functions.hpp"
#include "terms/names.hpp"
#include "terms/walk.hpp"
#include "text/operators.hpp"
#include "text/symbols.hpp"

namespace norvi {
namespace {

using Id = Document::Id;
using Ids = Document::Ids;

/// Null also if the name has come to mean something else, as it would then read back wrongly.
template <class Handle>
const std::string* valid_name(const Names<Handle>& names, Handle handle) {
  const std::string* name = names.name_of(handle);
  return name && names.find(*name) == handle ? name : nullptr;
}

std::string spell(const std::string& name, Term t) {
  return spell_name(name, t.type().kind() == TypeKind::Function);
}

std::string binary(const BitVector& value) {
  const std::string digits = value.as_unsigned().get_str(2);
  // Base 2 text lacks leading zeros, and the parser takes the width from the digits, so they are
  // restored: 5 in 4 bits is 101 and prints as 0b0101.
  return "0b" + std::string(value.width() - digits.size(), '0') + digits;
}

/// Finds the tuples that share their storage, whatever their types.
struct ByAddress {
  bool operator()(const Value& a, const Value& b) const {
    return std::less()(&a.tuple(), &b.tuple());
  }
};

class Printer {
 public:
  Id type(Type t) {
    if (const auto known = types_.find(t); known != types_.end()) return known->second;
    const std::string* name = valid_name(type_names(), t);
    return types_[t] = name ? atom(spell_name(*name, false)) : type_structure(t);
  }

  Id term(Term root) {
    // Terms already entered are skipped, so subterms shared within a root or between roots are
    // built once.
    walk_post_order(
        root, [&](Term t) { return terms_.contains(t); }, [&](Term t) { add(t); });
    return terms_.at(root);
  }

  Id equation(Id left, const Value& right) { return list("=", {left, value(right)}); }

  Id quotient_by_zero(Kind kind, const Real& dividend) {
    // For a real division of 5 this gives (/ 5 0).
    return list(operator_word(kind), {value(dividend), atom("0")});
  }

  std::string text(Ids expressions, Frame frame, bool horizontal = false) {
    for (Id& expression : expressions) expression = document_.abbreviate(expression);
    return lay_out(document_, expressions, frame, horizontal);
  }

 private:
  Id atom(std::string text) { return document_.atom(std::move(text)); }
  Id natural(uint32_t n) { return atom(std::to_string(n)); }
  Id list(std::string_view head, Ids operands) {
    return document_.list(std::string(head), std::move(operands));
  }

  template <class Range, class Print>
  static Ids each(const Range& range, Print print) {
    Ids ids;
    for (const auto& element : range) ids.push_back(print(element));
    return ids;
  }

  Id type_structure(Type t) {
    const Ids parts = each(t.children(), [&](Type child) { return type(child); });
    switch (t.kind()) {
      case TypeKind::Bool: return atom("Bool");
      case TypeKind::Int: return atom("Int");
      case TypeKind::Real: return atom("Real");
      case TypeKind::BitVector: return list("BitVec", {natural(t.width())});
      case TypeKind::Tuple: return list("Tuple", parts);
      case TypeKind::Function: return list("Fun", parts);
      default: return atom(spell_handle(t));
    }
  }

  /// A formula comes with its negation, which a conjunction above it may need.
  void add(Term t) {
    // The walk may reach both a formula and its negation; whichever comes first has entered the
    // two.
    if (terms_.contains(t)) return;
    // The positive side must come first, because its negation may be written around it, as (not
    // p), and then needs its id.
    add_polarity(t.positive());
    if (t.type().is_bool()) add_polarity(!t.positive());
  }

  void add_polarity(Term t) {
    // Other constants print as values even if they have a name; a scalar constant may print by
    // name.
    const bool is_literal = t.is_constant() && t.kind() != NORVI_SCALAR_CONSTANT;
    const std::string* name = is_literal ? nullptr : valid_name(term_names(), t);
    terms_.emplace(t, name ? atom(spell(*name, t)) : structure(t));
  }

  Ids children(Term t) {
    return each(t.children(), [&](Term child) { return terms_.at(child); });
  }

  Id structure(Term t) {
    if (t.is_constant()) return value(*Value::of_constant(t));
    if (t.is_unknown()) return atom(spell_handle(t));
    switch (t.kind()) {
      case NORVI_NOT_TERM: return negation(t[0]);
      case NORVI_APP_TERM: return document_.list(children(t));
      case NORVI_FORALL_TERM: return binder("forall", t, t.children().back());
      case NORVI_LAMBDA_TERM: return binder("lambda", t, t.children().back());
      // Tuple positions count from 1 in the text, bits from 0.
      case NORVI_SELECT_TERM: return list("select", {terms_.at(t[0]), natural(t.position() + 1)});
      case NORVI_BIT_TERM: return list("bit", {terms_.at(t[0]), natural(t.position())});
      case NORVI_ARITH_SUM:
      case NORVI_BV_SUM: return sum(t);
      case NORVI_POWER_PRODUCT: return product(t);
      // Such a kind needs a row in the operator table, with just the children as operands;
      // otherwise the head would be empty.
      default: return list(operator_word(t.kind()), children(t));
    }
  }

  Id negation(Term t) {
    // A named formula is negated as (not name); the cases below would spell out its contents
    // instead.
    if (valid_name(term_names(), t)) return list("not", {terms_.at(t)});
    switch (t.kind()) {
      case NORVI_OR_TERM:
        // The negation of (or (not a) (not b)) prints as (and a b). The negated children are in
        // terms_ because add enters both signs.
        return list("and", each(t.children(), [&](Term child) { return terms_.at(!child); }));
      case NORVI_ARITH_GE_ATOM: return list("<", children(t));
      // Not forall x p is the same as exists x not p, so the body is negated here.
      case NORVI_FORALL_TERM: return binder("exists", t, !t.children().back());
      default: return list("not", {terms_.at(t)});
    }
  }

  Id binder(std::string_view word, Term t, Term body) {
    const auto declare = [&](Term v) { return document_.list({terms_.at(v), type(v.type())}); };
    return list(word, {document_.list(each(bound_variables(t), declare)), terms_.at(body)});
  }

  Id number(Type type, const Rational& q) {
    // A bit-vector coefficient takes its width from the type, since the number alone has none.
    return atom(type.is_arithmetic() ? q.get_str() : binary({type.width(), q.get_num()}));
  }

  Id unless_single(std::string_view head, Ids operands) {
    // A sum or product with one part is just that part: 3x prints as (* 3 x), with no + around it.
    return operands.size() == 1 ? operands[0] : list(head, std::move(operands));
  }

  Id sum(Term t) {
    const bool is_arithmetic = t.type().is_arithmetic();
    Ids summands = children(t);
    // For 3x + y + 5 the summands x and y become (* 3 x) and y, then 5 is appended: (+ (* 3 x) y
    // 5). A coefficient of 1 and a constant of 0 are left out.
    for (size_t i = 0; i < summands.size(); ++i) {
      if (t.coefficient(i) == 1) continue;
      summands[i] =
          list(is_arithmetic ? "*" : "bvmul", {number(t.type(), t.coefficient(i)), summands[i]});
    }
    if (t.constant_part() != 0) summands.push_back(number(t.type(), t.constant_part()));
    return unless_single(is_arithmetic ? "+" : "bvadd", std::move(summands));
  }

  Id product(Term t) {
    const bool is_arithmetic = t.type().is_arithmetic();
    Ids factors = children(t);
    for (size_t i = 0; i < factors.size(); ++i)
      if (t.exponent(i) != 1)
        factors[i] = list(is_arithmetic ? "^" : "bvpow", {factors[i], natural(t.exponent(i))});
    return unless_single(is_arithmetic ? "*" : "bvmul", std::move(factors));
  }

  Ids values(const Value::Tuple& tuple) {
    return each(tuple, [&](const Value& component) { return value(component); });
  }

  Id value(const Value& v) {
    switch (v.tag()) {
      case QVAL_BOOL: return atom(v.boolean() ? "true" : "false");
      case QVAL_RATIONAL: return number(real_type, v.real().rational());
      case QVAL_ALGEBRAIC: return root(v.real().to_root());
      case QVAL_BV: return atom(binary(v.bitvector()));
      case QVAL_SCALAR: return list("const", {type(v.scalar().type), natural(v.scalar().index)});
      case QVAL_TUPLE: return tuple(v);
      // Tags not named above are read as functions, so a new tag needs its own case.
      default: return function(v.function());
    }
  }

  Id tuple(const Value& v) {
    // Without this lookup, tuples nested with much sharing would be walked again at each
    // occurrence. Equal tuples in separate storage get entries of their own.
    if (const auto known = tuples_.find(v); known != tuples_.end()) return known->second;
    return tuples_[v] = list("tuple", values(v.tuple()));
  }

  Id root(const IsolatedRoot& root) {
    Ids summands;
    // Coefficient i belongs to the power i of x, and the highest comes first: -2, 0, 1 prints as
    // (+ (* 1 (^ x 2)) -2).
    for (size_t i = root.coefficients.size(); i-- > 0;) {
      if (root.coefficients[i] == 0) continue;
      const Id coefficient = atom(root.coefficients[i].get_str());
      const Id power = i == 1 ? atom("x") : list("^", {atom("x"), natural(i)});
      summands.push_back(i == 0 ? coefficient : list("*", {coefficient, power}));
    }
    return list("root-of", {list("+", summands), value(root.lower), value(root.upper)});
  }

  Id function(const Function& f) {
    // A function that takes the arguments 1 and 2 to 3 and others to 0 prints as (function (1 2 ->
    // 3) (else 0)).
    Ids cases = each(f.mappings(), [&](const auto& mapping) {
      Ids items = values(mapping.first);
      items.insert(items.end(), {atom("->"), value(mapping.second)});
      return document_.list(std::move(items));
    });
    cases.push_back(list("else", {value(f.otherwise())}));
    return list("function", std::move(cases));
  }

  // The maps below hold ids of this document, so they mean nothing for another.
  Document document_;
  std::map<Type, Id> types_;
  TermMap<Id> terms_;
  std::map<Value, Id, ByAddress> tuples_;
};

Ids equations(Printer& printer, const Model& model, TermSpan terms) {
  Evaluator evaluator(model);
  Ids lines;
  for (Term t : terms) lines.push_back(printer.equation(printer.term(t), evaluator(t)));
  return lines;
}

/// Standing alone, a hidden name cannot be confused with its successor.
std::string print_name(const std::string& symbol, Frame frame) {
  Document document;
  const Id expressions[] = {document.atom(symbol)};
  return lay_out(document, expressions, frame);
}

}  // namespace

std::string print_type(Type type, Frame frame) {
  if (const std::string* name = type_names().name_of(type))
    return print_name(spell_name(*name, false), frame);
  Printer printer;
  return printer.text({printer.type(type)}, frame);
}

std::string print_term(Term t, Frame frame) {
  // Only unknowns take their name unchecked. Another term whose name now means something else
  // prints its structure.
  if (const std::string* name = t.is_unknown() ? term_names().name_of(t) : nullptr)
    return print_name(spell(*name, t), frame);
  return print_terms({&t, 1}, frame, false);
}

std::string print_terms(TermSpan terms, Frame frame, bool horizontal) {
  Printer printer;
  Ids expressions;
  for (Term t : terms) expressions.push_back(printer.term(t));
  return printer.text(std::move(expressions), frame, horizontal);
}

std::string print_values(const Model& model, TermSpan terms, Frame frame) {
  Printer printer;
  return printer.text(equations(printer, model, terms), frame);
}

std::string print_model(const Model& model, Frame frame) {
  Printer printer;
  Ids lines = equations(printer, model, model.defined_terms());
  // The quotients go through the same printer as the terms before them, since the ids in lines
  // must belong to one document.
  for (const auto& [division, result] : model.divisions_by_zero())
    lines.push_back(
        printer.equation(printer.quotient_by_zero(division.first, division.second), result));
  return printer.text(std::move(lines), frame);
}

}  // namespace norvi
