// Taking terms apart.
#include "api/numbers.hpp"
#include "terms/occurrences.hpp"
#include "terms/require.hpp"

using namespace norvi;

namespace {

// Sorts terms by the way they come apart, which decides the accessors that take them: children for
// Composite, index and argument for Projection, components for the two sums and for Product. An
// Atomic term has no parts to ask for, but the constants among them have value getters, chosen by
// kind. Asking with the wrong accessor gives INVALID_TERM_OP.
enum class Shape { Atomic, Composite, Projection, Sum, BvSum, Product };

Shape shape_of(Term t) {
  // Tested ahead of the kinds, because the default below would otherwise call these terms
  // composite. A new kind of term also lands in that default unless it gets a case.
  if (t.is_constant() || t.is_unknown()) return Shape::Atomic;
  switch (t.kind()) {
    case NORVI_SELECT_TERM:
    case NORVI_BIT_TERM: return Shape::Projection;
    case NORVI_ARITH_SUM: return Shape::Sum;
    case NORVI_BV_SUM: return Shape::BvSum;
    case NORVI_POWER_PRODUCT: return Shape::Product;
    default: return Shape::Composite;
  }
}

int32_t has_shape(term_t t, Shape shape) {
  return guard<int32_t>(-1, [&] { return shape_of(term(t)) == shape; });
}

int32_t has_type(term_t t, auto... kinds) {
  return guard<int32_t>(-1, [&] {
    const TypeKind kind = term(t).type().kind();
    // A fold over the kinds given: for an Int term, norvi_term_is_arithmetic computes Int == Int
    // || Int == Real, which is 1.
    return ((kind == kinds) || ...);
  });
}

Term of_shape(term_t t, Shape shape) {
  if (shape_of(term(t)) != shape) throw Failure{.code = INVALID_TERM_OP, .term1 = t};
  return Term(t);
}

// Shape is too coarse for the constants, which are all Atomic, so their getters ask for the exact
// kind.
Term of_kind(term_t t, Kind kind) {
  if (term(t).kind() != kind) throw Failure{.code = INVALID_TERM_OP, .term1 = t};
  return Term(t);
}

// The constant of a sum is not part of its arity but counts as a component. So 2x + 3y + 5 has
// arity 2 and three components, while 2x + 3y has two.
size_t component_count(Term t) {
  const bool is_sum = t.kind() == NORVI_ARITH_SUM || t.kind() == NORVI_BV_SUM;
  return t.arity() + (is_sum && t.constant_part() != 0);
}

size_t checked_index(Term t, int32_t i) {
  // The cast makes a negative index a huge number, so this one comparison rejects both -1 and an
  // index past the end.
  if (static_cast<size_t>(i) >= component_count(t))
    throw Failure{.code = INVALID_TERM_OP, .term1 = t.handle(), .badval = i};
  return i;
}

/// The constant part has the null term for its monomial.
std::pair<const Rational&, Term> summand(Term sum, int32_t component) {
  size_t i = checked_index(sum, component);
  // The constant comes first and shifts the rest by one. In 2x + 3y + 5, with x stored before y,
  // component 0 is the 5; for component 1 the test fails but has lowered i to 0, which gives 2 and
  // x. Without a constant the && stops early and i keeps its value.
  if (sum.constant_part() != 0 && i-- == 0) return {sum.constant_part(), Term()};
  return {sum.coefficient(i), sum[i]};
}

}  // namespace

type_t norvi_type_of_term(term_t t) {
  return guard_handle([&] { return term(t).type(); });
}
int32_t norvi_term_is_bool(term_t t) { return has_type(t, TypeKind::Bool); }
int32_t norvi_term_is_int(term_t t) { return has_type(t, TypeKind::Int); }
int32_t norvi_term_is_real(term_t t) { return has_type(t, TypeKind::Real); }
int32_t norvi_term_is_arithmetic(term_t t) { return has_type(t, TypeKind::Int, TypeKind::Real); }
int32_t norvi_term_is_bitvector(term_t t) { return has_type(t, TypeKind::BitVector); }
int32_t norvi_term_is_tuple(term_t t) { return has_type(t, TypeKind::Tuple); }
int32_t norvi_term_is_function(term_t t) { return has_type(t, TypeKind::Function); }
int32_t norvi_term_is_scalar(term_t t) {
  // Uninterpreted types count as scalar, in agreement with require_scalar in evaluation.cpp.
  return has_type(t, TypeKind::Scalar, TypeKind::Uninterpreted);
}

uint32_t norvi_term_bitsize(term_t t) {
  // The result is unsigned, so an error gives 0 where other queries give -1.
  return guard(0u, [&] {
    require_bitvector(term(t));
    return Term(t).width();
  });
}

int32_t norvi_term_is_ground(term_t t) {
  return guard<int32_t>(-1, [&] { return is_ground(term(t)); });
}

int32_t norvi_term_is_atomic(term_t t) { return has_shape(t, Shape::Atomic); }
int32_t norvi_term_is_composite(term_t t) { return has_shape(t, Shape::Composite); }
int32_t norvi_term_is_projection(term_t t) { return has_shape(t, Shape::Projection); }
int32_t norvi_term_is_sum(term_t t) { return has_shape(t, Shape::Sum); }
int32_t norvi_term_is_bvsum(term_t t) { return has_shape(t, Shape::BvSum); }
int32_t norvi_term_is_product(term_t t) { return has_shape(t, Shape::Product); }

term_constructor_t norvi_term_constructor(term_t t) {
  return guard(NORVI_CONSTRUCTOR_ERROR, [&] { return term(t).kind(); });
}
int32_t norvi_term_num_children(term_t t) {
  // Accepts a term of any shape. Being the bound that checked_index uses, it includes the constant
  // of a sum.
  return guard<int32_t>(-1, [&] { return component_count(term(t)); });
}
term_t norvi_term_child(term_t t, int32_t i) {
  // The shape is tested before the index, so a sum is refused here whatever i is.
  return guard_handle([&] { return Term(t)[checked_index(of_shape(t, Shape::Composite), i)]; });
}
int32_t norvi_term_children(term_t t, term_vector_t* children) {
  return guard_call([&] { fill(children, of_shape(t, Shape::Composite).children()); });
}

int32_t norvi_proj_index(term_t t) {
  return guard<int32_t>(-1, [&] {
    const Term projection = of_shape(t, Shape::Projection);
    // Tuple components are numbered from 1 and bits from 0, so the comparison adds 1 for a select
    // only: position 0 gives 1 for a component and 0 for a bit.
    return projection.position() + (projection.kind() == NORVI_SELECT_TERM);
  });
}
term_t norvi_proj_arg(term_t t) {
  return guard_handle([&] { return of_shape(t, Shape::Projection)[0]; });
}

int32_t norvi_bool_const_value(term_t t, int32_t* value) {
  return guard_call([&] { deref(value) = of_kind(t, NORVI_BOOL_CONSTANT) == true_term; });
}
int32_t norvi_bv_const_value(term_t t, int32_t bits[]) {
  return guard_call([&] { store(of_kind(t, NORVI_BV_CONSTANT).bitvector(), bits); });
}
int32_t norvi_scalar_const_value(term_t t, int32_t* index) {
  return guard_call([&] { deref(index) = of_kind(t, NORVI_SCALAR_CONSTANT).position(); });
}
int32_t norvi_rational_const_value(term_t t, mpq_t value) {
  return guard_call([&] { store(of_kind(t, NORVI_ARITH_CONSTANT).number(), value); });
}

int32_t norvi_sum_component(term_t t, int32_t i, mpq_t coefficient, term_t* monomial) {
  return guard_call([&] {
    const auto [number, child] = summand(of_shape(t, Shape::Sum), i);
    store(number, coefficient);
    deref(monomial) = child.handle();
  });
}

int32_t norvi_bvsum_component(term_t t, int32_t i, int32_t coefficient_bits[], term_t* monomial) {
  return guard_call([&] {
    const auto [number, child] = summand(of_shape(t, Shape::BvSum), i);
    // Coefficients of both kinds of sum are held as rationals, so the numerator is taken here and
    // cut to bits of the width of the sum.
    store(BitVector(Term(t).width(), number.get_num()), coefficient_bits);
    deref(monomial) = child.handle();
  });
}

int32_t norvi_product_component(term_t t, int32_t i, term_t* factor, uint32_t* exponent) {
  return guard_call([&] {
    const Term product = of_shape(t, Shape::Product);
    deref(factor) = product[checked_index(product, i)].handle();
    // Uses i unchecked, relying on checked_index in the line above. For x^2 * y, with x stored
    // first, component 0 gives x and 2.
    deref(exponent) = product.exponent(i);
  });
}
