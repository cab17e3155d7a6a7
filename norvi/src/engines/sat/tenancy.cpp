#include "engines/sat/tenancy.hpp"

#include <algorithm>

#include "terms/collection.hpp"

namespace norvi {
namespace {

/// An engine that checked more often than this belongs to a context that stays.
constexpr size_t kFewChecks = 2;

/// An encoding that has more gates than this for every subterm that its last tenant used is
/// mostly about formulas of the past, and would only slow the next tenant.
constexpr size_t kMostTermsOfThePast = 2;

struct Office {
  Tenancy handed;
  /// What the last tenant asserted at level 0, if it checked only a few times.
  TermSet conjuncts;
  /// As of the last tenant's leaving: handles of that time are no good under another count.
  uint64_t reclaims = 0;
};

/// Never taken apart, since engines may leave while other objects of static lifetime are.
Office& office() {
  static Office* const instance = new Office;
  return *instance;
}

/// Whether a tenant with these conjuncts asserts most of what the last one did. A tenant that
/// does not gets an encoding of its own, unguarded.
bool follows(const Office& o, const TermSet& conjuncts) {
  if (o.reclaims != num_reclaims()) return false;
  const auto shared = std::ranges::count_if(
      conjuncts.members(), [&](Term conjunct) { return o.conjuncts.contains(conjunct); });
  return shared > 0 && 2 * static_cast<size_t>(shared) >= conjuncts.size();
}

bool fits(const Office& o, const TermSet& conjuncts) {
  return o.handed.encoding && std::ranges::all_of(o.handed.facts.members(), [&](Term fact) {
           return conjuncts.contains(fact);
         });
}

}  // namespace

Tenancy lease_encoding(const TermSet& conjuncts) {
  Office& o = office();
  Tenancy tenancy;
  const bool is_follower = follows(o, conjuncts);
  if (is_follower && fits(o, conjuncts)) tenancy = std::move(o.handed);
  o.handed = {};
  if (!tenancy.encoding) tenancy.encoding = std::make_unique<Encoding>();
  if (!is_follower) return tenancy;
  Encoding& e = *tenancy.encoding;
  for (Term conjunct : conjuncts.members())
    if (o.conjuncts.contains(conjunct) && tenancy.facts.insert(conjunct))
      e.clauses.require(e.blaster.wire(conjunct));
  tenancy.guard = e.circuit.input();
  return tenancy;
}

/// What the office holds then comes all from this tenant, under one count of reclaims.
void hand_back(Tenancy tenancy, size_t checks, size_t terms, TermSet conjuncts) {
  Office& o = office();
  o.conjuncts = checks <= kFewChecks ? std::move(conjuncts) : TermSet();
  o.reclaims = num_reclaims();
  o.handed = {};
  Encoding& encoding = *tenancy.encoding;
  if (tenancy.guard == kHigh || checks > kFewChecks ||
      encoding.blaster.size() > kMostTermsOfThePast * terms)
    return;
  encoding.clauses.require(-tenancy.guard);
  o.handed = std::move(tenancy);
}

}  // namespace norvi
