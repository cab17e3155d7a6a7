#include "engines/z3/lowering.hpp"

#include <algorithm>

#include "terms/walk.hpp"

namespace norvi {
namespace {

/// Parts of Z3 recurse on the depth of a term, and its hashes collide along a regular chain even
/// if that is cut into pieces. So every term deeper than this gets a name.
constexpr uint32_t kDeepest = 400;

Type common_type(TermSpan terms) {
  Type type = terms.front().type();
  for (Term t : terms)
    if (t.type() != type) type = common_supertype(type, t.type());
  return type;
}

}  // namespace

const Z3Ast& Lowering::operator()(Term t) {
  walk_post_order(
      t, [&](Term s) { return lowered_.contains(s); }, [&](Term s) { visit(s); });
  return known(t);
}

const std::vector<Lowering::Unknown>& Lowering::unknowns() {
  if (!std::ranges::is_sorted(unknowns_, {}, &Unknown::term))
    std::ranges::sort(unknowns_, {}, &Unknown::term);
  return unknowns_;
}

void Lowering::visit(Term t) {
  Lowered result{lower(t), 0};
  for (Term child : t.children())
    result.depth = std::max(result.depth, lowered_.at(child).depth + 1);
  if (result.depth > kDeepest && !t.is_negated()) result.ast = name(result.ast);
  lowered_.emplace(t, std::move(result));
}

Z3Ast Lowering::name(const Z3Ast& ast) {
  Z3Ast constant = fresh_constant(sort_of(ast));
  definitions_.push_back(call(Z3_mk_eq, constant, ast));
  return constant;
}

Z3Ast Lowering::as(Type type, Term t) {
  if (t.kind() == NORVI_ARITH_CONSTANT) return numeral(t.number(), type);
  return sorts_.convert(known(t), t.type(), type);
}

Z3Asts Lowering::all_as(Type type, TermSpan terms) {
  Z3Asts result;
  result.reserve(terms.size());
  for (Term t : terms) result.push_back(as(type, t));
  return result;
}

Z3Asts Lowering::each_as(std::span<const Type> types, TermSpan terms) {
  Z3Asts result;
  for (size_t i = 0; i < types.size(); ++i) result.push_back(as(types[i], terms[i]));
  return result;
}

Z3Ast Lowering::lower(Term t) {
  const Type type = t.type();
  if (t.is_constant()) return sorts_.constant(*Value::of_constant(t), type);
  switch (t.kind()) {
    case NORVI_UNINTERPRETED_TERM:
      return unknowns_.emplace_back(t, fresh_constant(sorts_(type))).constant;
    case NORVI_NOT_TERM: return call(Z3_mk_not, known(t[0]));
    case NORVI_OR_TERM: return join(Z3_mk_or, all_as(type, t.children()));
    case NORVI_XOR_TERM: return join(Z3_mk_xor, all_as(type, t.children()));
    case NORVI_ITE_TERM: return call(Z3_mk_ite, known(t[0]), as(type, t[1]), as(type, t[2]));
    case NORVI_EQ_TERM:
    case NORVI_DISTINCT_TERM: return comparison(t);
    case NORVI_APP_TERM: return application(t);
    case NORVI_UPDATE_TERM: return update(t);
    case NORVI_TUPLE_TERM: return sorts_.tuple(type, each_as(type.children(), t.children()));
    case NORVI_SELECT_TERM: return sorts_.component(t[0].type(), known(t[0]), t.position());
    case NORVI_ARITH_SUM:
    case NORVI_BV_SUM: return sum(t, type);
    case NORVI_POWER_PRODUCT: return product(t);
    default: return t[0].type().is_arithmetic() ? arithmetic(t) : bitvector(t);
  }
}

Z3Ast Lowering::comparison(Term t) {
  const Z3Asts sides = all_as(common_type(t.children()), t.children());
  return t.kind() == NORVI_EQ_TERM ? call(Z3_mk_eq, sides[0], sides[1])
                                   : join(Z3_mk_distinct, sides);
}

Z3Ast Lowering::application(Term t) {
  const Type type = t[0].type();
  const Z3Ast index = sorts_.index(type, each_as(type.domain(), t.children().subspan(1)));
  return call(Z3_mk_select, known(t[0]), index);
}

Z3Ast Lowering::update(Term t) {
  const Type type = t.type();
  const Z3Ast index = sorts_.index(type, each_as(type.domain(), t.children().subspan(1)));
  return call(Z3_mk_store, as(type, t[0]), index, as(type.range(), t.children().back()));
}

}  // namespace norvi
