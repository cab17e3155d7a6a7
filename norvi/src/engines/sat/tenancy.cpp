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
  uint64_t reclaims = 0;
  /// Of the last tenant.
  TermSet conjuncts;
  /// Whether the last engine to leave checked only a few times.
  bool contexts_come_and_go = false;
};

/// Never taken apart, since engines may leave while other objects of static lifetime are.
Office& office() {
  static Office* const instance = new Office;
  return *instance;
}

bool fits(const Office& o, const TermSet& conjuncts) {
  return o.handed.encoding && o.reclaims == num_reclaims() &&
         std::ranges::all_of(o.handed.facts.members(),
                             [&](Term fact) { return conjuncts.contains(fact); });
}

}  // namespace

Tenancy lease_encoding(const TermSet& conjuncts) {
  Office& o = office();
  if (!fits(o, conjuncts)) {
    Tenancy fresh;
    fresh.encoding = std::make_unique<Encoding>();
    if (o.contexts_come_and_go) fresh.guard = fresh.encoding->circuit.input();
    o.handed = {};
    return fresh;
  }
  Tenancy tenancy = std::move(o.handed);
  Encoding& e = *tenancy.encoding;
  for (Term conjunct : conjuncts.members())
    if (o.conjuncts.contains(conjunct) && tenancy.facts.insert(conjunct))
      e.clauses.require(e.blaster.wire(conjunct));
  tenancy.guard = e.circuit.input();
  return tenancy;
}

void hand_back(Tenancy tenancy, size_t checks, size_t terms, TermSet conjuncts) {
  Office& o = office();
  o.contexts_come_and_go = checks <= kFewChecks;
  Encoding& encoding = *tenancy.encoding;
  if (tenancy.guard == kHigh || !o.contexts_come_and_go ||
      encoding.blaster.size() > kMostTermsOfThePast * terms)
    return;
  encoding.clauses.require(-tenancy.guard);
  o.handed = std::move(tenancy);
  o.reclaims = num_reclaims();
  o.conjuncts = std::move(conjuncts);
}

}  // namespace norvi
