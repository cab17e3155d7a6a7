/*
 * Reads a model in two steps: first the divisions by zero, which must behave as a function of
 * their dividend, then a value for each unknown of the lowering. A conflict among the divisions
 * ends the reading before any unknown is looked at. Values are rebuilt by recursion on their type,
 * down through tuples and arrays. Elements of scalar and uninterpreted types get their indices
 * from tables that last as long as the reader, so one element has the same index wherever it
 * occurs.
 */
#include "engines/z3/model_reader.hpp"

#include "base/failure.hpp"
#include "models/function.hpp"

namespace norvi {
namespace {

Z3_func_decl operator_of(Z3_ast ast) { return Z3_get_app_decl(z3(), Z3_to_app(z3(), ast)); }

bool is(Z3_decl_kind kind, Z3_ast ast) {
  // The test for an application comes first, since only an application has a declaration to ask
  // for.
  return Z3_is_app(z3(), ast) && Z3_get_decl_kind(z3(), operator_of(ast)) == kind;
}

Z3Ast argument(Z3_ast ast, unsigned i) { return Z3_get_app_arg(z3(), Z3_to_app(z3(), ast), i); }

void require_readable(bool readable) {
  if (!readable) throw Failure{.code = MDL_CONSTRUCTION_FAILED};
}

}  // namespace

std::optional<Model> ModelReader::read() {
  Model model;
  if (!read_divisions(model)) return std::nullopt;
  for (const Lowering::Unknown& unknown : lowering_.unknowns())
    model.set(unknown.term, unknown_value(unknown));
  return model;
}

bool ModelReader::read_divisions(Model& model) {
  std::map<std::pair<Kind, Real>, const Lowering::Division*> first_at;
  bool is_function = true;
  for (const Lowering::Division& division : lowering_.divisions()) {
    // Where the divisor is not zero, the definitions already fix the result.
    if (!is(Z3_OP_TRUE, model_.evaluate(division.divisor_is_zero))) continue;
    const Real dividend = Real::from_z3(model_.evaluate(division.dividend));
    const Real result = Real::from_z3(model_.evaluate(division.result));
    const auto [first, is_new] = first_at.try_emplace({division.kind, dividend}, &division);
    if (is_new) {
      model.set_division_by_zero(division.kind, dividend, result);
    } else if (model.division_by_zero(division.kind, dividend) != result) {
      // With x = y = 3, results 1 for x/0 and 2 for y/0 end up here. The loop goes on, so one pass
      // rules out every such clash with the first division at its dividend.
      lowering_.require_congruence(*first->second, division);
      is_function = false;
    }
  }
  return is_function;
}

/// Looking a constant up is many times cheaper than evaluating it, and is enough for a flat value.
Value ModelReader::unknown_value(const Lowering::Unknown& unknown) {
  const Type type = unknown.term.type();
  if (!type.is_bool() && !type.is_arithmetic())
    return value(model_.evaluate(unknown.constant), type);
  const Z3Ast ast = model_.interpretation(unknown.constant);
  // Z3 may leave a constant without an interpretation, and it then gets the default of its type.
  return ast ? value(ast, type) : Value::default_of(type);
}

Value ModelReader::value(const Z3Ast& ast, Type type) {
  switch (type.kind()) {
    case TypeKind::Bool: return Value(Z3_get_bool_value(z3(), ast) == Z3_L_TRUE);
    case TypeKind::Int:
    case TypeKind::Real: {
      Real number = Real::from_z3(ast);
      // An integer unknown must not come back as a fraction, so 1/2 fails here.
      require_readable(type.is_real() || number.is_integer());
      return number;
    }
    case TypeKind::BitVector: return BitVector(type.width(), rational_of(ast).get_num());
    case TypeKind::Scalar:
    case TypeKind::Uninterpreted: return scalar(ast, type);
    case TypeKind::Tuple: return tuple(ast, type);
    case TypeKind::Function: break;
  }
  return function(ast, type);
}

ModelReader::Universe& ModelReader::universe(Type type) {
  const auto [entry, is_new] = universes_.try_emplace(type);
  Universe& result = entry->second;
  // The elements that the lowering has named are entered first, under their own indices. The table
  // is keyed by Z3's pointers, and `kept` holds a reference to each, so that no pointer is freed
  // and reused for another element.
  if (is_new)
    for (const auto& [index, element] : lowering_.sorts().elements(type))
      result.indices[result.kept.emplace_back(model_.evaluate(element))] = index;
  return result;
}

/// An element that no constant names takes the lowest index that is still free.
Scalar ModelReader::scalar(const Z3Ast& ast, Type type) {
  Universe& known = universe(type);
  if (!known.indices.contains(ast)) {
    while (lowering_.sorts().elements(type).contains(known.next_index)) ++known.next_index;
    require_readable(type.kind() != TypeKind::Scalar || known.next_index < type.cardinality());
    known.indices[known.kept.emplace_back(ast)] = known.next_index++;
  }
  return {type, known.indices.at(ast)};
}

Value ModelReader::tuple(const Z3Ast& ast, Type type) {
  require_readable(is(Z3_OP_DT_CONSTRUCTOR, ast));
  Value::Tuple components;
  for (Type component : type.children())
    components.push_back(value(argument(ast, components.size()), component));
  return Value(std::move(components));
}

Value ModelReader::function(Z3Ast array, Type type) {
  Function::Mappings mappings;
  // The outermost store is the latest write, and `emplace` keeps the first entry for a key. So 5
  // -> 2 stored over 5 -> 1 yields 2.
  for (; is(Z3_OP_STORE, array); array = argument(array, 0))
    mappings.emplace(arguments(argument(array, 1), type), value(argument(array, 2), type.range()));
  // Below the stores there must be a constant array, whose value becomes the function's default.
  require_readable(is(Z3_OP_CONST_ARRAY, array));
  return Function(type, value(argument(array, 0), type.range()), std::move(mappings));
}

Value::Tuple ModelReader::arguments(const Z3Ast& index, Type function) {
  const Value read = value(index, Sorts::index_type(function));
  // One argument is the index itself, even if it is a tuple, and must not be unpacked; several
  // arrive as one tuple.
  return function.domain().size() == 1 ? Value::Tuple{read} : read.tuple();
}

}  // namespace norvi
