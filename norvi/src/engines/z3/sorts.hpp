// Types and values as Z3 sees them. A function is an array, so that it can be updated, compared
// and passed around; a tuple is a record; a small scalar type is an enumeration.
#pragma once

#include <map>

#include "engines/z3/expressions.hpp"
#include "models/value.hpp"

namespace norvi {

class Sorts {
 public:
  /// Without `has_integers`, Int is lowered as Real: the non-linear real solver refuses casts.
  /// The facts that tell the elements of an open sort apart are appended to `definitions`.
  Sorts(bool has_integers, Z3Asts& definitions)
      : has_integers_(has_integers), definitions_(definitions) {}

  Z3_sort operator()(Type type) { return entry(type).sort; }
  Z3Ast constant(const Value& value, Type type);
  /// From a subtype.
  Z3Ast convert(const Z3Ast& ast, Type from, Type to);

  Z3Ast tuple(Type type, const Z3Asts& components);
  Z3Ast component(Type type, Z3_ast tuple, uint32_t position);

  /// The array of a function of several arguments is indexed by their tuple.
  static Type index_type(Type function);
  Z3Ast index(Type function, const Z3Asts& args);

  /// Whether the type is an uninterpreted sort to Z3, which then chooses its elements.
  static bool is_open(Type type);
  /// Of a scalar or uninterpreted type, by index: all if it is closed, else those named so far.
  const std::map<uint32_t, Z3Ast>& elements(Type type) { return entry(type).elements; }

 private:
  struct Entry {
    Z3_sort sort = nullptr;
    /// A tuple's constructor, or the function that gives the index of an open sort's element.
    Z3_func_decl function = nullptr;
    std::vector<Z3_func_decl> fields;
    std::map<uint32_t, Z3Ast> elements;
  };

  Entry& entry(Type type);
  Entry declare(Type type);
  Entry declare_open();
  Entry declare_enumeration(Type type);
  Entry declare_tuple(Type type);
  Z3_sort keep(Z3_sort sort);
  Z3_func_decl keep(Z3_func_decl function);

  Z3Ast element(const Scalar& scalar);
  Z3Asts constants(const Value::Tuple& values, std::span<const Type> types);
  Z3Ast array(const Function& function, Type type);
  Z3Ast convert_range(const Z3Ast& function, Type from);

  bool has_integers_;
  Z3Asts& definitions_;
  std::map<Type, Entry> entries_;
  Z3Asts kept_;
};

}  // namespace norvi
