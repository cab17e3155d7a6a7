/*
 * Rewrites terms bottom-up with an explicit stack in place of recursion, memoizing results per
 * scope. The constructor records replacements and the variables free in them; the call operator
 * then asks known_result for a shortcut and otherwise rebuilds the node from its rewritten
 * children. Binders go through scope_below, which decides whether their variables need a scope of
 * their own.
 */
#include "terms/substitution.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "terms/functions.hpp"
#include "terms/general.hpp"
#include "terms/occurrences.hpp"
#include "terms/rebuild.hpp"
#include "terms/require.hpp"

namespace norvi {

Substitution::Substitution(TermSpan from, TermSpan to) {
  for (size_t i = 0; i < from.size(); ++i) {
    if (!from[i].is_unknown()) throw Failure{.code = VARIABLE_REQUIRED, .term1 = from[i].handle()};
    require_subtype(to[i], from[i].type());
    replacements_[from[i]] = to[i];
    outermost_.signature |= from[i].signature();
    // This stores a null term, which replace_unknown turns into a fresh variable on first use.
    for (Term v : free_variables(to[i])) renamings_.emplace(v);
  }
}

Term Substitution::operator()(Term root) {
  struct Frame {
    Term term;
    Scope* scope;
    Scope* inner;
    size_t first_result;
  };
  std::vector<Frame> stack;
  Terms results;
  const auto descend = [&](Term t, Scope& scope) {
    if (const Term known = known_result(t, scope); !known.is_null()) {
      results.push_back(known);
    } else {
      stack.push_back({t, &scope, &scope_below(t, scope), results.size()});
    }
  };

  descend(root, outermost_);
  while (!stack.empty()) {
    // The frame is copied because descend may push and so move the stack's storage.
    const auto [t, scope, inner, first_result] = stack.back();
    const Term node = t.positive();
    if (const size_t next = results.size() - first_result; next < node.arity()) {
      descend(node[next], *inner);
      continue;
    }
    // The results of this node's children lie together at the end of the list, from first_result
    // on. They are replaced by the one result of the node.
    const Term result = rebuild(node, TermSpan(results).subspan(first_result));
    scope->results.emplace(node, result);
    results.resize(first_result);
    results.push_back(result.negated_if(t.is_negated()));
    stack.pop_back();
  }
  return results[0];
}

Term Substitution::known_result(Term t, Scope& scope) {
  // Signatures without a common bit prove that nothing here changes. A shared bit may be a
  // coincidence, which costs a walk but gives the same term.
  if ((t.signature() & scope.signature) == 0) return t;
  const Term node = t.positive();
  if (node.is_unknown()) return replace_unknown(node, scope).negated_if(t.is_negated());
  const Term* result = scope.results.find(node);
  return result ? result->negated_if(t.is_negated()) : Term();
}

Term Substitution::replace_unknown(Term t, const Scope& scope) {
  // A rebound variable hides its replacement. Putting x for y in "for all x, P(x, y)" renames the
  // bound x to a fresh z and gives "for all z, P(z, x)".
  if (!std::ranges::binary_search(scope.rebound, t)) {
    const Term* replacement = replacements_.find(t);
    return replacement ? *replacement : t;
  }
  Term* renamed = renamings_.find(t);
  if (!renamed) return t;
  if (renamed->is_null()) *renamed = new_variable(t.type());
  return *renamed;
}

Substitution::Scope& Substitution::scope_below(Term t, Scope& scope) {
  if (!is_binder(t.positive())) return scope;
  Terms rebound = scope.rebound;
  for (Term v : bound_variables(t.positive())) {
    if ((replacements_.contains(v) || renamings_.contains(v)) &&
        !std::ranges::binary_search(scope.rebound, v))
      rebound.push_back(v);
  }
  if (rebound.size() == scope.rebound.size()) return scope;
  std::ranges::sort(rebound);
  // References into a std::map survive later insertions, so the frames can keep pointers to
  // scopes.
  Scope& inner = inner_scopes_[rebound];
  inner.signature = scope.signature;
  for (Term v : rebound) inner.signature |= v.signature();
  inner.rebound = std::move(rebound);
  return inner;
}

}  // namespace norvi
