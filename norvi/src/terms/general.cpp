/*
 * Builds constants of scalar types, conditionals, equalities, distinctness and tuples, handing
 * each type with its own theory to that theory's builder. What stays here is simplified by
 * comparing handles, since interning gives equal constants one handle. Commutative arguments are
 * sorted so that their order makes no difference, and tuple updates are rewritten into plain
 * tuples.
 */
#include "terms/general.hpp"

#include <algorithm>
#include <limits>

#include "base/failure.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_atoms.hpp"
#include "terms/bv_bits.hpp"
#include "terms/require.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

using term_table::intern;

/// As an array of bits, so that a later comparison or mask sees the condition.
Term choose_constant(Term condition, Term a, Term b) {
  // Positions where the constants agree stay constant: at width 3, choosing between 5 and 4 gives
  // the bits [c, false, true], lowest first.
  Terms bits = bits_of(a);
  for (uint32_t i = 0; i < bits.size(); ++i)
    bits[i] = mk_bool_ite(condition, bits[i], mk_bit(b, i));
  return mk_bvarray(bits);
}

Type component_type(Term tuple, uint32_t position) {
  const Type type = tuple.type();
  if (type.kind() != TypeKind::Tuple)
    throw Failure{.code = TUPLE_REQUIRED, .term1 = tuple.handle()};
  // Positions count from 0, but the failure reports them counted from 1.
  if (position >= type.children().size())
    throw Failure{.code = INVALID_TUPLE_INDEX, .type1 = type.handle(), .badval = position + 1};
  return type.children()[position];
}

}  // namespace

Term mk_scalar(Type type, int64_t index) {
  const bool is_finite = type.kind() == TypeKind::Scalar;
  if (!is_finite && type.kind() != TypeKind::Uninterpreted)
    throw Failure{.code = SCALAR_OR_UTYPE_REQUIRED, .type1 = type.handle()};
  // A scalar type allows indices below its cardinality; an uninterpreted type is bounded only by
  // the range of int32_t.
  if (index < 0 || index > std::numeric_limits<int32_t>::max() ||
      (is_finite && index >= type.cardinality()))
    throw Failure{.code = INVALID_CONSTANT_INDEX, .type1 = type.handle(), .badval = index};
  const Term words[] = {term_table::word(index)};
  return intern(NORVI_SCALAR_CONSTANT, type, words, 0);
}

Term new_uninterpreted(Type type) {
  return term_table::add_unknown(NORVI_UNINTERPRETED_TERM, type);
}
Term new_variable(Type type) { return term_table::add_unknown(NORVI_VARIABLE, type); }

Term mk_ite(Term c, Term a, Term b) {
  require_bool(c);
  if (require_compatible(a, b).is_bool()) return mk_bool_ite(c, a, b);
  // Swapping the branches leaves a positive condition, so both ways of writing the choice give one
  // term.
  if (c.is_negated()) return mk_ite(!c, b, a);
  // Inside the first branch c holds, and inside the second it does not, so a nested choice on c is
  // already decided. This comes before the test for equal branches: ite(c, ite(c, x, y), x) is
  // then seen to be x.
  if (a.kind() == NORVI_ITE_TERM && a[0] == c) a = a[1];
  if (b.kind() == NORVI_ITE_TERM && b[0] == c) b = b[2];
  if (c == true_term || a == b) return a;
  // The branches have compatible types, so b is a bit-vector constant as well.
  if (a.kind() == NORVI_BV_CONSTANT && b.is_constant()) return choose_constant(c, a, b);
  // The branches may have different types, so the term takes a type that covers both.
  return intern(NORVI_ITE_TERM, common_supertype(a.type(), b.type()), {c, a, b});
}

Term mk_eq(Term a, Term b) {
  const Type type = require_compatible(a, b);
  if (type.is_bool()) return mk_iff(a, b);
  if (type.is_arithmetic()) return mk_arith_eq(a, b);
  if (type.is_bitvector()) return mk_bveq(a, b);
  // Two constants with different handles have different values.
  if (a == b || (a.is_constant() && b.is_constant())) return mk_bool(a == b);
  return intern(NORVI_EQ_TERM, bool_type, {std::min(a, b), std::max(a, b)});
}

Term mk_distinct(TermSpan args) {
  require_nonempty(args.size());
  for (Term arg : args) require_compatible(args[0], arg);
  if (args.size() == 1) return true_term;
  if (args.size() == 2) return !mk_eq(args[0], args[1]);
  Terms sorted(args.begin(), args.end());
  // Sorting brings duplicates together and gives one form for every order of the arguments.
  std::ranges::sort(sorted);
  // At least three arguments are left here, and Booleans have only two values, so they cannot all
  // differ.
  if (args[0].type().is_bool() || std::ranges::adjacent_find(sorted) != sorted.end())
    return false_term;
  // Duplicates have been ruled out, so the constants differ pairwise.
  if (std::ranges::all_of(sorted, &Term::is_constant)) return true_term;
  return intern(NORVI_DISTINCT_TERM, bool_type, sorted);
}

Term mk_tuple(TermSpan components) {
  std::vector<Type> types(components.size());
  std::ranges::transform(components, types.begin(), &Term::type);
  return intern(NORVI_TUPLE_TERM, tuple_type(types), components);
}

Term mk_select(Term tuple, uint32_t position) {
  const Type type = component_type(tuple, position);
  if (tuple.kind() == NORVI_TUPLE_TERM) return tuple[position];
  return term_table::intern_projection(NORVI_SELECT_TERM, type, tuple, position);
}

Term mk_tuple_update(Term tuple, uint32_t position, Term value) {
  // component_type also checks that this is a tuple and that the position exists, before any
  // component is read.
  require_subtype(value, component_type(tuple, position));
  Terms components(tuple.type().children().size());
  for (uint32_t i = 0; i < components.size(); ++i)
    components[i] = i == position ? value : mk_select(tuple, i);
  // Updating position 1 of a triple t to v gives the tuple of t's component 0, v and t's component
  // 2.
  return mk_tuple(components);
}

}  // namespace norvi
