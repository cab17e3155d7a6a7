// Values of any type, which a caller takes apart through nodes that the model keeps for it.
#include "api/algebraic.hpp"
#include "api/numbers.hpp"
#include "api/objects.hpp"
#include "models/evaluator.hpp"
#include "models/function.hpp"

using namespace norvi;

namespace {

qval_t add_node(model_t* model, qval_tag_t tag, Value value) {
  model->nodes.emplace_back(tag, std::move(value));
  return {static_cast<int32_t>(model->nodes.size() - 1), tag};
}

qval_t add_node(model_t* model, const Value& value) { return add_node(model, value.tag(), value); }

void add_nodes(model_t* model, std::span<const Value> values, qval_t result[]) {
  for (size_t i = 0; i < values.size(); ++i)
    array_of(values.size(), result)[i] = add_node(model, values[i]);
}

/// A copy, since adding a node moves the others. Fails unless the node has one of the tags.
Value value_at(model_t* model, const qval_t* node, auto... tags) {
  const auto& nodes = live(model).nodes;
  const auto [id, tag] = deref(node);
  if (static_cast<size_t>(id) >= nodes.size() || nodes[id].first != tag || ((tag != tags) && ...))
    throw Failure{.code = QVAL_INVALID_OP, .badval = id};
  return nodes[id].second;
}

Rational rational_at(model_t* model, const qval_t* node) {
  return value_at(model, node, QVAL_RATIONAL).real().rational();
}

Real real_at(model_t* model, const qval_t* node) {
  return value_at(model, node, QVAL_RATIONAL, QVAL_ALGEBRAIC).real();
}

int32_t is_rational_that(bool (*test)(const Rational&), model_t* model, const qval_t* node) {
  return guard<int32_t>(-1, [&] {
    const Value value = value_at(model, node, deref(node).node_tag);
    return value.tag() == QVAL_RATIONAL && test(value.real().rational());
  });
}

}  // namespace

int32_t norvi_get_value(model_t* model, term_t t, qval_t* node) {
  return guard_call([&] { deref(node) = add_node(model, Evaluator(live(model).model)(term(t))); });
}

int32_t norvi_val_is_int32(model_t* model, const qval_t* node) {
  return is_rational_that(fits_integer<int32_t>, model, node);
}
int32_t norvi_val_is_int64(model_t* model, const qval_t* node) {
  return is_rational_that(fits_integer<int64_t>, model, node);
}
int32_t norvi_val_is_rational32(model_t* model, const qval_t* node) {
  return is_rational_that(fits_fraction<int32_t>, model, node);
}
int32_t norvi_val_is_rational64(model_t* model, const qval_t* node) {
  return is_rational_that(fits_fraction<int64_t>, model, node);
}
int32_t norvi_val_is_integer(model_t* model, const qval_t* node) {
  return is_rational_that(is_integer, model, node);
}

uint32_t norvi_val_bitsize(model_t* model, const qval_t* node) {
  return guard(0u, [&] { return value_at(model, node, QVAL_BV).bitvector().width(); });
}
uint32_t norvi_val_tuple_arity(model_t* model, const qval_t* node) {
  return guard(0u, [&] { return value_at(model, node, QVAL_TUPLE).tuple().size(); });
}
uint32_t norvi_val_mapping_arity(model_t* model, const qval_t* node) {
  return guard(0u, [&] { return value_at(model, node, QVAL_MAPPING).tuple().size() - 1; });
}
uint32_t norvi_val_function_arity(model_t* model, const qval_t* node) {
  const type_t function = norvi_val_function_type(model, node);
  return function == NULL_TYPE ? 0 : Type(function).domain().size();
}
type_t norvi_val_function_type(model_t* model, const qval_t* node) {
  return guard_handle([&] { return value_at(model, node, QVAL_FUNCTION).function().type(); });
}

int32_t norvi_val_get_bool(model_t* model, const qval_t* node, int32_t* value) {
  return guard_call([&] { deref(value) = value_at(model, node, QVAL_BOOL).boolean(); });
}
int32_t norvi_val_get_int32(model_t* model, const qval_t* node, int32_t* value) {
  return guard_call([&] { store_integer(rational_at(model, node), value, QVAL_OVERFLOW); });
}
int32_t norvi_val_get_int64(model_t* model, const qval_t* node, int64_t* value) {
  return guard_call([&] { store_integer(rational_at(model, node), value, QVAL_OVERFLOW); });
}
int32_t norvi_val_get_rational32(model_t* model, const qval_t* node, int32_t* num, uint32_t* den) {
  return guard_call([&] { store_fraction(rational_at(model, node), num, den, QVAL_OVERFLOW); });
}
int32_t norvi_val_get_rational64(model_t* model, const qval_t* node, int64_t* num, uint64_t* den) {
  return guard_call([&] { store_fraction(rational_at(model, node), num, den, QVAL_OVERFLOW); });
}
int32_t norvi_val_get_double(model_t* model, const qval_t* node, double* value) {
  return guard_call([&] { deref(value) = real_at(model, node).to_double(); });
}
int32_t norvi_val_get_mpz(model_t* model, const qval_t* node, mpz_t value) {
  return guard_call([&] { store_integer(rational_at(model, node), value, QVAL_OVERFLOW); });
}
int32_t norvi_val_get_mpq(model_t* model, const qval_t* node, mpq_t value) {
  return guard_call([&] { store(rational_at(model, node), value); });
}
int32_t norvi_val_get_algebraic_number(model_t* model, const qval_t* node,
                                       lp_algebraic_number_t* value) {
  return guard_call([&] { store(real_at(model, node), value); });
}
int32_t norvi_val_get_bv(model_t* model, const qval_t* node, int32_t bits[]) {
  return guard_call([&] { store(value_at(model, node, QVAL_BV).bitvector(), bits); });
}

int32_t norvi_val_get_scalar(model_t* model, const qval_t* node, int32_t* index, type_t* t) {
  return guard_call([&] {
    const Scalar scalar = value_at(model, node, QVAL_SCALAR).scalar();
    deref(index) = scalar.index;
    deref(t) = scalar.type.handle();
  });
}

int32_t norvi_val_expand_tuple(model_t* model, const qval_t* node, qval_t components[]) {
  return guard_call(
      [&] { add_nodes(model, value_at(model, node, QVAL_TUPLE).tuple(), components); });
}

int32_t norvi_val_expand_function(model_t* model, const qval_t* node, qval_t* default_value,
                                  qval_vector_t* mappings) {
  return guard_call([&] {
    const Value value = value_at(model, node, QVAL_FUNCTION);
    std::vector<qval_t> nodes;
    for (const auto& [args, result] : value.function().mappings()) {
      Value::Tuple mapping = args;
      mapping.push_back(result);
      nodes.push_back(add_node(model, QVAL_MAPPING, Value(std::move(mapping))));
    }
    deref(default_value) = add_node(model, value.function().otherwise());
    fill(mappings, nodes);
  });
}

int32_t norvi_val_expand_mapping(model_t* model, const qval_t* node, qval_t args[], qval_t* value) {
  return guard_call([&] {
    const Value mapping = value_at(model, node, QVAL_MAPPING);
    const std::span parts = mapping.tuple();
    add_nodes(model, parts.first(parts.size() - 1), args);
    deref(value) = add_node(model, parts.back());
  });
}
