#include "models/value.hpp"

#include <algorithm>

#include "models/function.hpp"
#include "terms/arithmetic.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/general.hpp"

namespace norvi {

Value::Value(Tuple components) : value_(std::make_shared<const Tuple>(std::move(components))) {}
Value::Value(Function function) : value_(std::make_shared<const Function>(std::move(function))) {}

Value Value::default_of(Type type) {
  switch (type.kind()) {
    case TypeKind::Bool: return Value(false);
    case TypeKind::Int:
    case TypeKind::Real: return Real();
    case TypeKind::BitVector: return BitVector(type.width(), 0);
    case TypeKind::Function: return Function(type, default_of(type.range()));
    case TypeKind::Tuple: {
      Tuple components;
      for (Type component : type.children()) components.push_back(default_of(component));
      return Value(std::move(components));
    }
    default: return Scalar{type, 0};
  }
}

std::optional<Value> Value::of_constant(Term t) {
  switch (t.kind()) {
    case NORVI_BOOL_CONSTANT: return Value(t == true_term);
    case NORVI_ARITH_CONSTANT: return Value(t.number());
    case NORVI_BV_CONSTANT: return t.bitvector();
    case NORVI_SCALAR_CONSTANT: return Scalar{t.type(), t.position()};
    case NORVI_TUPLE_TERM: {
      Tuple components;
      for (Term child : t.children()) {
        std::optional<Value> component = of_constant(child);
        if (!component) return {};
        components.push_back(std::move(*component));
      }
      return Value(std::move(components));
    }
    default: return {};
  }
}

Term Value::to_term() const {
  switch (tag()) {
    case QVAL_BOOL: return mk_bool(boolean());
    case QVAL_RATIONAL: return mk_number(real().rational());
    case QVAL_BV: return mk_bv_constant(bitvector());
    case QVAL_SCALAR: return mk_scalar(scalar().type, scalar().index);
    case QVAL_TUPLE: {
      Terms components(tuple().size());
      std::ranges::transform(tuple(), components.begin(), &Value::to_term);
      return std::ranges::any_of(components, &Term::is_null) ? Term() : mk_tuple(components);
    }
    default: return {};
  }
}

qval_tag_t Value::tag() const {
  constexpr qval_tag_t kTags[] = {QVAL_BOOL,   QVAL_RATIONAL, QVAL_BV,
                                  QVAL_SCALAR, QVAL_TUPLE,    QVAL_FUNCTION};
  const qval_tag_t tag = kTags[value_.index()];
  return tag == QVAL_RATIONAL && !real().is_rational() ? QVAL_ALGEBRAIC : tag;
}

void Value::add_roots(Roots& roots) const {
  if (tag() == QVAL_SCALAR) roots.types.push_back(scalar().type);
  if (tag() == QVAL_TUPLE)
    for (const Value& component : tuple()) component.add_roots(roots);
  // Every type inside a function's table is a part of the function's own.
  if (tag() == QVAL_FUNCTION) roots.types.push_back(function().type());
}

std::strong_ordering operator<=>(const Value& a, const Value& b) {
  switch (a.tag()) {
    case QVAL_BOOL: return a.boolean() <=> b.boolean();
    case QVAL_BV: return cmp(a.bitvector().as_unsigned(), b.bitvector().as_unsigned()) <=> 0;
    case QVAL_SCALAR: return a.scalar() <=> b.scalar();
    case QVAL_TUPLE:
      return &a.tuple() == &b.tuple() ? std::strong_ordering::equal : a.tuple() <=> b.tuple();
    case QVAL_FUNCTION: return a.function() <=> b.function();
    default: return a.real() <=> b.real();
  }
}

}  // namespace norvi
