/*
 * Gives each type one Z3 sort, declared when it is first asked for and cached, and turns values
 * into expressions of those sorts. Every request goes through entry, and a composite type asks for
 * the sorts of its parts while it is being declared. Values take the same road: constant descends
 * through tuples and functions, with the type choosing the sort at each step. Naming an element of
 * an open sort also appends a fact to the caller's definitions, and Z3 must be given that fact
 * before it can tell such elements apart.
 */
#include "engines/z3/sorts.hpp"

#include <algorithm>
#include <string>

#include "base/failure.hpp"
#include "models/function.hpp"

namespace norvi {
namespace {

/// An enumeration costs memory for every element, used or not.
constexpr uint32_t kLargestEnumeration = 1024;

/// Z3 identifies a sort by its name, and its context outlives every engine.
Z3_symbol fresh_symbol() {
  // Static, so that all instances draw on one sequence, s0, s1, s2 and so on, for sorts,
  // constructors and fields alike.
  static uint64_t count = 0;
  return Z3_mk_string_symbol(z3(), ("s" + std::to_string(count++)).c_str());
}

std::vector<Z3_symbol> fresh_symbols(size_t count) {
  std::vector<Z3_symbol> symbols(count);
  std::ranges::generate(symbols, fresh_symbol);
  return symbols;
}

}  // namespace

// A scalar type of 1024 elements is still an enumeration; one of 1025 is open.
bool Sorts::is_open(Type type) {
  return type.kind() == TypeKind::Uninterpreted ||
         (type.kind() == TypeKind::Scalar && type.cardinality() > kLargestEnumeration);
}

Sorts::Entry& Sorts::entry(Type type) {
  const auto known = entries_.find(type);
  // Declaring a tuple or function can add entries for its parts, but a std::map keeps references
  // to its other entries good. The right side runs first, so a declaration that throws leaves no
  // empty entry behind.
  return known != entries_.end() ? known->second : entries_[type] = declare(type);
}

Sorts::Entry Sorts::declare(Type type) {
  Entry result;
  switch (type.kind()) {
    case TypeKind::Bool: result.sort = Z3_mk_bool_sort(z3()); break;
    case TypeKind::Int:
      result.sort = (has_integers_ ? Z3_mk_int_sort : Z3_mk_real_sort)(z3());
      break;
    case TypeKind::Real: result.sort = Z3_mk_real_sort(z3()); break;
    case TypeKind::BitVector: result.sort = keep(Z3_mk_bv_sort(z3(), type.width())); break;
    case TypeKind::Scalar:
    case TypeKind::Uninterpreted: return is_open(type) ? declare_open() : declare_enumeration(type);
    case TypeKind::Tuple: return declare_tuple(type);
    case TypeKind::Function:
      result.sort = keep(Z3_mk_array_sort(z3(), (*this)(index_type(type)), (*this)(type.range())));
  }
  return result;
}

Sorts::Entry Sorts::declare_open() {
  Entry result;
  result.sort = keep(Z3_mk_uninterpreted_sort(z3(), fresh_symbol()));
  // Maps an element to its index. A function has one value per argument, so elements with indices
  // 3 and 7 cannot be equal.
  result.function =
      keep(Z3_mk_func_decl(z3(), fresh_symbol(), 1, &result.sort, Z3_mk_int_sort(z3())));
  return result;
}

Sorts::Entry Sorts::declare_enumeration(Type type) {
  const uint32_t count = type.cardinality();
  std::vector<Z3_func_decl> constants(count), testers(count);
  Entry result;
  result.sort = keep(Z3_mk_enumeration_sort(
      z3(), fresh_symbol(), count, fresh_symbols(count).data(), constants.data(), testers.data()));
  for (Z3_func_decl constant : constants) keep(constant);
  for (uint32_t i = 0; i < count; ++i)
    result.elements[i] = Z3_mk_app(z3(), constants[i], 0, nullptr);
  return result;
}

Sorts::Entry Sorts::declare_tuple(Type type) {
  std::vector<Z3_sort> components;
  for (Type component : type.children()) components.push_back((*this)(component));
  Entry result;
  // Z3 writes the field accessors through this pointer, so the room must be there before the call.
  result.fields.resize(components.size());
  result.sort = keep(Z3_mk_tuple_sort(z3(), fresh_symbol(), components.size(),
                                      fresh_symbols(components.size()).data(), components.data(),
                                      &result.function, result.fields.data()));
  keep(result.function);
  for (Z3_func_decl field : result.fields) keep(field);
  return result;
}

// An entry holds bare handles, which own nothing; the reference in kept_ keeps them alive as long
// as this object.
Z3_sort Sorts::keep(Z3_sort sort) {
  kept_.emplace_back(Z3_sort_to_ast(z3(), sort));
  return sort;
}

Z3_func_decl Sorts::keep(Z3_func_decl function) {
  kept_.emplace_back(Z3_func_decl_to_ast(z3(), function));
  return function;
}

Z3Ast Sorts::tuple(Type type, const Z3Asts& components) {
  return Z3_mk_app(z3(), entry(type).function, components.size(), borrowed(components).data());
}

Z3Ast Sorts::component(Type type, Z3_ast tuple, uint32_t position) {
  return Z3_mk_app(z3(), entry(type).fields[position], 1, &tuple);
}

// A function of (Int, Bool) is indexed by a pair, but one of a single Int by the Int itself. The
// choice in index must match this one.
Type Sorts::index_type(Type function) {
  return function.domain().size() == 1 ? function.domain().front() : tuple_type(function.domain());
}

Z3Ast Sorts::index(Type function, const Z3Asts& args) {
  return args.size() == 1 ? args.front() : tuple(index_type(function), args);
}

Z3Ast Sorts::constant(const Value& value, Type type) {
  switch (type.kind()) {
    case TypeKind::Bool: return call(value.boolean() ? Z3_mk_true : Z3_mk_false);
    case TypeKind::Int:
    case TypeKind::Real:
      if (!value.real().is_rational()) return value.real().to_z3();
      // The numeral takes the sort of the type asked for, not of the value: 3 as a Real is a real
      // numeral, and so is 3 as an Int when integers are lowered as reals.
      return z3_numeral(value.real().rational(), (*this)(type));
    case TypeKind::BitVector: return z3_numeral(value.bitvector().as_unsigned(), (*this)(type));
    case TypeKind::Scalar:
    case TypeKind::Uninterpreted: return element(value.scalar());
    case TypeKind::Tuple: return tuple(type, constants(value.tuple(), type.children()));
    case TypeKind::Function: break;
  }
  return array(value.function(), type);
}

Z3Asts Sorts::constants(const Value::Tuple& values, std::span<const Type> types) {
  Z3Asts result;
  for (size_t i = 0; i < values.size(); ++i) result.push_back(constant(values[i], types[i]));
  return result;
}

/// Giving each element its index keeps n elements distinct with n facts.
Z3Ast Sorts::element(const Scalar& scalar) {
  Entry& sort = entry(scalar.type);
  Z3Ast& result = sort.elements[scalar.index];
  // An enumeration has all its elements from its declaration, so only an open sort goes on from
  // here, once for each element.
  if (result) return result;
  result = fresh_constant(sort.sort);
  const Z3_ast argument = result;
  const Z3Ast index = Z3_mk_app(z3(), sort.function, 1, &argument);
  definitions_.push_back(call(Z3_mk_eq, index, z3_numeral(scalar.index, Z3_mk_int_sort(z3()))));
  return result;
}

Z3Ast Sorts::array(const Function& function, Type type) {
  // The default fills the whole array, and each mapping then overwrites one place: default 0 with
  // 2 mapped to 5 gives 5 at 2 and 0 elsewhere.
  Z3Ast result = call(Z3_mk_const_array, (*this)(index_type(type)),
                      constant(function.otherwise(), type.range()));
  for (const auto& [args, value] : function.mappings())
    result = call(Z3_mk_store, result, index(type, constants(args, type.domain())),
                  constant(value, type.range()));
  return result;
}

Z3Ast Sorts::convert(const Z3Ast& ast, Type from, Type to) {
  // Int and Real may share a sort, and then need no cast. Tuple types never do, since each is
  // declared under a fresh name, so (Int, Int) is rebuilt as (Real, Real) even where its
  // components pass unchanged.
  if (from == to || (*this)(from) == (*this)(to)) return ast;
  if (from.is_int()) return call(Z3_mk_int2real, ast);
  if (from.kind() == TypeKind::Function) return convert_range(ast, from);
  Z3Asts components;
  for (uint32_t i = 0; i < from.children().size(); ++i)
    components.push_back(convert(component(from, ast, i), from.children()[i], to.children()[i]));
  return tuple(to, components);
}

/// Without a quantifier, Z3 can only map one of its own operators over an array.
Z3Ast Sorts::convert_range(const Z3Ast& function, Type from) {
  if (!from.range().is_int()) throw Failure{.code = CTX_HIGH_ORDER_FUN_NOT_SUPPORTED};
  // The cast of a throwaway constant serves only to get at the declaration of Z3's operator. The
  // constant does not occur in the result, which applies the operator at every index.
  const Z3Ast cast = call(Z3_mk_int2real, fresh_constant((*this)(int_type)));
  const Z3_ast argument = function;
  return Z3_mk_map(z3(), Z3_get_app_decl(z3(), Z3_to_app(z3(), cast)), 1, &argument);
}

}  // namespace norvi
