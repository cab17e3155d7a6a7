// Nested disjunctions are not flattened: that would copy shared ones, and make a deep chain
// quadratic. Rules look at most one level down.
#include "terms/boolean.hpp"

#include <algorithm>

#include "terms/require.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

using term_table::intern;

/// A simpler form of `a or b` that follows from finding `a` among b's children, or the null term.
Term absorb(Term a, Term b) {
  // The binary searches rely on the children of a disjunction being sorted, which disjunction and
  // mk_or see to.
  const Term inner = b.positive();
  if (inner.kind() != NORVI_OR_TERM) return {};
  const bool same = std::ranges::binary_search(inner.children(), a);
  const bool opposite = std::ranges::binary_search(inner.children(), !a);
  if (!b.is_negated()) return same ? b : opposite ? true_term : Term();
  // Here b is a conjunction of its children's negations. With b = !(!a or c), b implies a and adds
  // nothing to it.
  if (opposite) return a;
  // b = !(a or c) means !a and !c, and next to a only !c still matters. The index picks the child
  // that is not a.
  if (same && inner.arity() == 2) return mk_or(a, !inner[inner[0] == a]);
  return {};
}

/// If `b` is `a iff c`, then `a iff b` is c. Otherwise the null term.
Term cancel(Term a, Term b) {
  if (b.kind() != NORVI_EQ_TERM) return {};
  return b[0] == a ? b[1] : b[1] == a ? b[0] : Term();
}

Term disjunction(Terms args) {
  // Sorting puts the constants first, and each term next to its negation.
  std::ranges::sort(args);
  args.erase(std::unique(args.begin(), args.end()), args.end());
  if (!args.empty() && args[0] == true_term) return true_term;
  // Duplicates are gone by now, so at most one false is left to erase.
  if (!args.empty() && args[0] == false_term) args.erase(args.begin());
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i] == !args[i - 1]) return true_term;
  switch (args.size()) {
    case 0: return false_term;
    case 1: return args[0];
    // Two remaining arguments get the absorption rules of mk_or; three or more do not.
    case 2: return mk_or(args[0], args[1]);
    default: return intern(NORVI_OR_TERM, bool_type, args);
  }
}

}  // namespace

Term mk_not(Term a) {
  require_bool(a);
  return !a;
}

Term mk_or(TermSpan args) {
  if (args.size() == 2) return mk_or(args[0], args[1]);
  require_bool(args);
  return disjunction({args.begin(), args.end()});
}

// De Morgan's law, under which no arguments give true. mk_not checks that each argument is
// Boolean.
Term mk_and(TermSpan args) {
  Terms negations(args.size());
  std::ranges::transform(args, negations.begin(), mk_not);
  return !disjunction(std::move(negations));
}

Term mk_xor(TermSpan args) {
  require_bool(args);
  bool negate = false;
  Terms sorted;
  for (Term arg : args) {
    // Each negated argument and each true flips the result once, which leaves positive terms that
    // can cancel in pairs.
    negate ^= arg.is_constant() ? arg == true_term : arg.is_negated();
    if (!arg.is_constant()) sorted.push_back(arg.positive());
  }
  std::ranges::sort(sorted);
  Terms odd;
  for (Term arg : sorted) {
    if (!odd.empty() && odd.back() == arg) {
      odd.pop_back();
    } else {
      odd.push_back(arg);
    }
  }
  if (odd.size() > 2) return intern(NORVI_XOR_TERM, bool_type, odd).negated_if(negate);
  // Missing operands are filled with false, which xor ignores. For p, !p, q the two p cancel, q
  // xor false is q, and the one negation makes the result !q.
  odd.resize(2, false_term);
  return mk_xor(odd[0], odd[1]).negated_if(negate);
}

Term mk_or(Term a, Term b) {
  require_bool(a);
  require_bool(b);
  // Constants sort first, so after the swap only a need be compared with them.
  if (b < a) std::swap(a, b);
  if (a == true_term || a == !b) return true_term;
  if (a == false_term || a == b) return b;
  if (const Term simpler = absorb(a, b); !simpler.is_null()) return simpler;
  if (const Term simpler = absorb(b, a); !simpler.is_null()) return simpler;
  return intern(NORVI_OR_TERM, bool_type, {a, b});
}

Term mk_and(Term a, Term b) { return !mk_or(mk_not(a), mk_not(b)); }
Term mk_xor(Term a, Term b) { return !mk_iff(a, b); }
Term mk_implies(Term a, Term b) { return mk_or(mk_not(a), b); }

Term mk_iff(Term a, Term b) {
  require_bool(a);
  require_bool(b);
  // Negations move out of both sides, so p iff q and !p iff q share a node. False is handled as
  // negated true, so it needs no test of its own.
  const bool negate = a.is_negated() != b.is_negated();
  const Term low = std::min(a, b).positive();
  const Term high = std::max(a, b).positive();
  Term result = low == high ? true_term : low == true_term ? high : cancel(low, high);
  if (result.is_null()) result = cancel(high, low);
  if (result.is_null()) result = intern(NORVI_EQ_TERM, bool_type, {low, high});
  return result.negated_if(negate);
}

Term mk_bool_ite(Term c, Term a, Term b) {
  for (Term t : {c, a, b}) require_bool(t);
  if (c.is_negated()) return mk_bool_ite(!c, b, a);
  if (c == true_term || a == b) return a;
  if (a == true_term || a == c) return mk_or(c, b);
  if (a == false_term || a == !c) return mk_and(!c, b);
  if (b == true_term || b == !c) return mk_or(!c, a);
  if (b == false_term || b == c) return mk_and(c, a);
  if (a == !b) return mk_iff(c, a);
  // The first branch is stored positive, so that a choice and its denial share a node: ite(c, !p,
  // q) becomes !ite(c, p, !q).
  const bool negate = a.is_negated();
  return intern(NORVI_ITE_TERM, bool_type, {c, a.positive(), b.negated_if(negate)})
      .negated_if(negate);
}

}  // namespace norvi
