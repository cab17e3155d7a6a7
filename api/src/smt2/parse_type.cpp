/*
 * Converts a sort into a type with a stack of half-parsed sorts instead of recursion, so deep
 * nesting does not use up the call stack. parse takes the next component of the innermost sort:
 * atoms and bit-vector sorts become types at once, open starts a function or tuple sort, and close
 * turns a completed one into a type for the sort below it.
 */
#include "smt2/parse_type.hpp"

#include "smt2/failure.hpp"
#include "smt2/numerals.hpp"

namespace Norvi2::SMT2 {
namespace {

// A function or tuple sort whose components are being parsed.
struct Composite {
  bool is_function;
  Sexps components;
  // Fills up in the order of the components, so its size is also the index of the next one to
  // parse.
  std::vector<type_t> types = {};
};

bool is_bitvector(Sexps items) {
  return items.size() == 3 && items[1].is_atom("BitVec") && items[2].is_atom();
}

Composite open(const Sexp& sort) {
  if (const Sexps items = sort.items(); !items.empty()) {
    const std::string& head = items[0].text();
    if ((head == "Array" || head == "Fun") && items.size() > 1) return {true, items.subspan(1)};
    if (head == "Tuple" || head == "tuple") return {false, items.subspan(1)};
  }
  raise_smt2("ParseType.parse does not understand: %s", Format::to_string(sort));
}

template <class Type>
type_t close(Composite sort) {
  if (!sort.is_function) return accepted_type(Type::tuple(sort.types));
  // The last component is the range: (Array Int Real) has collected Int and Real, and becomes the
  // function type from Int to Real.
  const type_t range = sort.types.back();
  sort.types.pop_back();
  return accepted_type(Type::func(sort.types, range));
}

}  // namespace

template <class Api>
Cont::t<type_t> TypeParser<Api>::atom(const HStrings<type_t>& sorts, const std::string& name) {
  // Declared sorts come first, so one named Int hides the built-in type.
  if (sorts.mem(name)) return Cont::return_(sorts.find(name));
  if (name == "Real") return Cont::return_(Api::Type::real());
  if (name == "Bool") return Cont::return_(Api::Type::bool_());
  if (name == "Int") return Cont::return_(Api::Type::int_());
  raise_smt2("ParseType.atom does not understand: %s", name);
}

template <class Api>
Cont::t<type_t> TypeParser<Api>::parse(const HStrings<type_t>& sorts, const Sexp& sort) {
  // The bottom of the stack only receives the result.
  std::vector<Composite> stack{{false, {&sort, 1}}};
  while (stack.front().types.empty()) {
    Composite& top = stack.back();
    if (top.types.size() == top.components.size()) {
      // This has to come before pop_back, since top refers to the element that is removed.
      const type_t type = close<typename Api::Type>(std::move(top));
      stack.pop_back();
      stack.back().types.push_back(type);
    } else if (const Sexp& next = top.components[top.types.size()]; next.is_atom()) {
      top.types.push_back(Cont::get(atom(sorts, next.text())));
    } else if (is_bitvector(next.items())) {
      top.types.push_back(accepted_type(Api::Type::bv(parse_index(next.items()[2]))));
    } else {
      stack.push_back(open(next));
    }
  }
  return Cont::return_(stack.front().types.front());
}

NORVI_SMT2_INSTANTIATE(TypeParser);

}  // namespace Norvi2::SMT2
