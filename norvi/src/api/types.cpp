// Making types and taking them apart.
#include <array>

#include "api/boundary.hpp"

using namespace norvi;

namespace {

int32_t has_kind(type_t t, TypeKind kind) {
  return guard<int32_t>(-1, [&] { return type(t).kind() == kind; });
}

Type of_kind(type_t t, TypeKind kind, error_code_t otherwise) {
  if (type(t).kind() != kind) throw Failure{.code = otherwise, .type1 = t};
  return Type(t);
}

}  // namespace

type_t norvi_bool_type() { return bool_type.handle(); }
type_t norvi_int_type() { return int_type.handle(); }
type_t norvi_real_type() { return real_type.handle(); }
type_t norvi_new_uninterpreted_type() { return guard_handle(new_uninterpreted_type); }

type_t norvi_bv_type(uint32_t width) {
  return guard_handle([&] { return bv_type(width); });
}
type_t norvi_new_scalar_type(uint32_t cardinality) {
  return guard_handle([&] { return new_scalar_type(cardinality); });
}

type_t norvi_tuple_type(uint32_t n, const type_t components[]) {
  return guard_handle([&] { return tuple_type(types(n, components)); });
}
type_t norvi_tuple_type1(type_t a) { return norvi_tuple_type(1, &a); }
type_t norvi_tuple_type2(type_t a, type_t b) {
  return norvi_tuple_type(2, std::array{a, b}.data());
}
type_t norvi_tuple_type3(type_t a, type_t b, type_t c) {
  return norvi_tuple_type(3, std::array{a, b, c}.data());
}

type_t norvi_function_type(uint32_t n, const type_t domain[], type_t range) {
  return guard_handle([&] { return function_type(types(n, domain), type(range)); });
}
type_t norvi_function_type1(type_t a, type_t range) { return norvi_function_type(1, &a, range); }
type_t norvi_function_type2(type_t a, type_t b, type_t range) {
  return norvi_function_type(2, std::array{a, b}.data(), range);
}
type_t norvi_function_type3(type_t a, type_t b, type_t c, type_t range) {
  return norvi_function_type(3, std::array{a, b, c}.data(), range);
}

int32_t norvi_type_is_bool(type_t t) { return has_kind(t, TypeKind::Bool); }
int32_t norvi_type_is_int(type_t t) { return has_kind(t, TypeKind::Int); }
int32_t norvi_type_is_real(type_t t) { return has_kind(t, TypeKind::Real); }
int32_t norvi_type_is_arithmetic(type_t t) { return norvi_test_subtype(t, real_type.handle()); }
int32_t norvi_type_is_bitvector(type_t t) { return has_kind(t, TypeKind::BitVector); }
int32_t norvi_type_is_tuple(type_t t) { return has_kind(t, TypeKind::Tuple); }
int32_t norvi_type_is_function(type_t t) { return has_kind(t, TypeKind::Function); }
int32_t norvi_type_is_scalar(type_t t) { return has_kind(t, TypeKind::Scalar); }
int32_t norvi_type_is_uninterpreted(type_t t) { return has_kind(t, TypeKind::Uninterpreted); }

int32_t norvi_test_subtype(type_t a, type_t b) {
  return guard<int32_t>(-1, [&] { return is_subtype(type(a), type(b)); });
}
int32_t norvi_compatible_types(type_t a, type_t b) {
  return guard<int32_t>(-1, [&] { return !common_supertype(type(a), type(b)).is_null(); });
}

uint32_t norvi_bvtype_size(type_t t) {
  return guard(0u, [&] { return of_kind(t, TypeKind::BitVector, BVTYPE_REQUIRED).width(); });
}
uint32_t norvi_scalar_type_card(type_t t) {
  return guard(0u, [&] { return of_kind(t, TypeKind::Scalar, INVALID_TYPE_OP).cardinality(); });
}

int32_t norvi_type_num_children(type_t t) {
  return guard<int32_t>(-1, [&] { return type(t).children().size(); });
}

type_t norvi_type_child(type_t t, int32_t i) {
  return guard_handle([&] {
    const auto children = type(t).children();
    if (static_cast<size_t>(i) >= children.size())
      throw Failure{.code = INVALID_TYPE_OP, .type1 = t, .badval = i};
    return children[i];
  });
}

int32_t norvi_type_children(type_t t, type_vector_t* children) {
  return guard_call([&] { fill(children, type(t).children()); });
}
