/*
 * Collects the unknowns in terms by walking the term graph. The search for uninterpreted terms
 * goes top-down and prunes, while free_variables goes bottom-up and memoizes one sorted set per
 * node that has variables. A parent's set is built from its children's through unite, and a
 * binder's from its body's through without.
 */
#include "terms/occurrences.hpp"

#include <algorithm>
#include <memory>

#include "terms/functions.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

/// Sorted, and shared between a term and the child that has the same ones.
using Variables = std::shared_ptr<const Terms>;

Variables unite(const Variables& a, const Variables& b) {
  // Both lists must be sorted by handle, or includes and set_union give wrong answers. If one list
  // holds the other it is returned as it is: {x, y} with {y} yields the first pointer and
  // allocates nothing.
  if (a == b || std::ranges::includes(*a, *b)) return a;
  if (std::ranges::includes(*b, *a)) return b;
  auto both = std::make_shared<Terms>();
  std::ranges::set_union(*a, *b, std::back_inserter(*both));
  return both;
}

Variables without(const Variables& variables, TermSpan bound) {
  const TermSet removed(bound);
  auto rest = std::make_shared<Terms>(*variables);
  std::erase_if(*rest, [&](Term v) { return removed.contains(v); });
  return rest;
}

}  // namespace

Terms uninterpreted_terms(TermSpan terms) {
  Terms found;
  TermSet seen;
  walk_pre_order(terms, seen, [&](Term t) {
    if (t.kind() == NORVI_UNINTERPRETED_TERM) found.push_back(t);
    // A zero signature means no unknown lies below, so the walk need not go further down.
    return t.signature() != 0;
  });
  return found;
}

Terms free_variables(Term root) {
  if (!root.has(kVariables)) return {};
  const Variables none = std::make_shared<Terms>();
  TermMap<Variables> free;
  const auto free_in = [&](Term t) -> const Variables& {
    return t.has(kVariables) ? free.at(t) : none;
  };
  const auto compute = [&](Term t) -> Variables {
    if (t.kind() == NORVI_VARIABLE) return std::make_shared<Terms>(1, t);
    // The body is the last child. The bound variables are children too, but their sets are not
    // merged in.
    if (is_binder(t)) return without(free_in(t.children().back()), bound_variables(t));
    Variables all = none;
    for (Term child : t.children()) all = unite(all, free_in(child));
    return all;
  };
  walk_post_order(
      root, [&](Term t) { return !t.has(kVariables) || free.contains(t); },
      [&](Term t) { free.emplace(t, compute(t)); });
  return *free.at(root);
}

}  // namespace norvi
