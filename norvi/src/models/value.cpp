// Tuples share their components as terms do, so each walk over one remembers where it has been.
// Its depth is that of a type, which is bounded.
#include "models/value.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "models/function.hpp"
#include "terms/arithmetic.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/general.hpp"

namespace norvi {
namespace {

using Tuple = Value::Tuple;

// The computation may itself add to `memo` before its result is stored. Map nodes do not move, so
// neither the iterator nor the returned reference is upset by that.
template <class Key, class Result, class Compute>
const Result& remembered(std::map<Key, Result>& memo, Key key, Compute compute) {
  const auto known = memo.find(key);
  return (known != memo.end() ? known : memo.emplace(key, compute()).first)->second;
}

// The memo gives each distinct tuple type one value, whose components are shared by copies.
// Without it, a type that pairs a type with itself, n levels deep, would cost 2^n steps.
Value default_value(Type type, std::map<Type, Value>& memo) {
  switch (type.kind()) {
    case TypeKind::Bool: return Value(false);
    case TypeKind::Int:
    case TypeKind::Real: return Real();
    case TypeKind::BitVector: return BitVector(type.width(), 0);
    case TypeKind::Function: return Function(type, default_value(type.range(), memo));
    case TypeKind::Tuple:
      return remembered(memo, type, [&] {
        Tuple components;
        for (Type component : type.children()) components.push_back(default_value(component, memo));
        return Value(std::move(components));
      });
    // Types of the remaining kinds start at their element of index 0.
    default: return Scalar{type, 0};
  }
}

// Failures are remembered too, so a shared tuple that is not constant is searched only once.
std::optional<Value> constant_value(Term t, std::map<Term, std::optional<Value>>& memo) {
  switch (t.kind()) {
    case NORVI_BOOL_CONSTANT: return Value(t == true_term);
    case NORVI_ARITH_CONSTANT: return Value(t.number());
    case NORVI_BV_CONSTANT: return t.bitvector();
    case NORVI_SCALAR_CONSTANT: return Scalar{t.type(), t.position()};
    case NORVI_TUPLE_TERM:
      return remembered(memo, t, [&]() -> std::optional<Value> {
        Tuple components;
        for (Term child : t.children()) {
          std::optional<Value> component = constant_value(child, memo);
          // One component that is not constant rules out the whole tuple, and the empty result
          // passes up through the tuples around it.
          if (!component) return {};
          components.push_back(std::move(*component));
        }
        return Value(std::move(components));
      });
    default: return {};
  }
}

// The memo is keyed by the address of a tuple, which holds good because the outermost value keeps
// its components alive throughout the walk.
Term constant_term(const Value& value, std::map<const Tuple*, Term>& memo) {
  switch (value.tag()) {
    case QVAL_BOOL: return mk_bool(value.boolean());
    case QVAL_RATIONAL: return mk_number(value.real().rational());
    case QVAL_BV: return mk_bv_constant(value.bitvector());
    case QVAL_SCALAR: return mk_scalar(value.scalar().type, value.scalar().index);
    case QVAL_TUPLE:
      return remembered(memo, &value.tuple(), [&] {
        Terms components;
        for (const Value& component : value.tuple())
          components.push_back(constant_term(component, memo));
        // A component without a constant term came back null. Checking here keeps nulls out of
        // mk_tuple and hands the null on to the enclosing tuple.
        return std::ranges::any_of(components, &Term::is_null) ? Term() : mk_tuple(components);
      });
    // Algebraic numbers and functions end up here.
    default: return {};
  }
}

// Scalars and functions are the values that bring a type along; tuples are only walked through,
// each shared one once, and the other tags add nothing.
void add_types(const Value& value, Roots& roots, std::set<const Tuple*>& seen) {
  if (value.tag() == QVAL_SCALAR) roots.types.push_back(value.scalar().type);
  if (value.tag() == QVAL_TUPLE && seen.insert(&value.tuple()).second)
    for (const Value& component : value.tuple()) add_types(component, roots, seen);
  // Every type inside a function's table is a part of the function's own.
  if (value.tag() == QVAL_FUNCTION) roots.types.push_back(value.function().type());
}

/// The first difference ends a comparison, so a pair that is met again was equal.
std::strong_ordering compare(const Tuple& a, const Tuple& b,
                             std::set<std::pair<const Tuple*, const Tuple*>>& seen) {
  // A tuple compared with itself is equal without a look inside. Both sides have the same type, so
  // the size of `a` serves for `b` as well.
  for (size_t i = 0; i < a.size() && &a != &b; ++i) {
    const bool is_nested = a[i].tag() == QVAL_TUPLE;
    // If p and q are separate tuples holding (1, 2), comparing (p, p) with (q, q) descends into
    // the pair p, q at the first component and skips it at the second.
    if (is_nested && !seen.emplace(&a[i].tuple(), &b[i].tuple()).second) continue;
    const auto order = is_nested ? compare(a[i].tuple(), b[i].tuple(), seen) : a[i] <=> b[i];
    if (order != 0) return order;
  }
  return std::strong_ordering::equal;
}

}  // namespace

// Copies of a value share the tuple or function behind a const pointer. The walks above depend on
// this sharing when they recognise a tuple by its address.
Value::Value(Tuple components) : value_(std::make_shared<const Tuple>(std::move(components))) {}
Value::Value(Function function) : value_(std::make_shared<const Function>(std::move(function))) {}

Value Value::default_of(Type type) {
  std::map<Type, Value> memo;
  return default_value(type, memo);
}

std::optional<Value> Value::of_constant(Term t) {
  std::map<Term, std::optional<Value>> memo;
  return constant_value(t, memo);
}

Term Value::to_term() const {
  std::map<const Tuple*, Term> memo;
  return constant_term(*this, memo);
}

qval_tag_t Value::tag() const {
  // Indexed by the position of the alternative in `value_`, so the two lists must stay in the same
  // order.
  constexpr qval_tag_t kTags[] = {QVAL_BOOL,   QVAL_RATIONAL, QVAL_BV,
                                  QVAL_SCALAR, QVAL_TUPLE,    QVAL_FUNCTION};
  const qval_tag_t tag = kTags[value_.index()];
  // One alternative holds both sorts of number, and only its content tells them apart.
  return tag == QVAL_RATIONAL && !real().is_rational() ? QVAL_ALGEBRAIC : tag;
}

void Value::add_roots(Roots& roots) const {
  std::set<const Tuple*> seen;
  add_types(*this, roots, seen);
}

// The tag of `a` alone picks the case, so `b` must be of the same type; otherwise its accessor
// throws.
std::strong_ordering operator<=>(const Value& a, const Value& b) {
  switch (a.tag()) {
    case QVAL_BOOL: return a.boolean() <=> b.boolean();
    // The comparison with 0 turns the sign that cmp returns into an ordering.
    case QVAL_BV: return cmp(a.bitvector().as_unsigned(), b.bitvector().as_unsigned()) <=> 0;
    case QVAL_SCALAR: return a.scalar() <=> b.scalar();
    case QVAL_TUPLE: {
      std::set<std::pair<const Tuple*, const Tuple*>> seen;
      return compare(a.tuple(), b.tuple(), seen);
    }
    case QVAL_FUNCTION: return a.function() <=> b.function();
    // Rational and algebraic numbers share this case, since two values of one type may differ in
    // that tag.
    default: return a.real() <=> b.real();
  }
}

}  // namespace norvi
