#include "engines/sat/tenancy.hpp"

#include "engines/succession.hpp"

namespace norvi {
namespace {

/// An encoding that has more gates than this for every subterm that its last tenant used is
/// mostly about formulas of the past, and would only slow the next tenant.
constexpr size_t kMostTermsOfThePast = 2;

using TenancyOffice = Office<Tenancy>;

bool fits(const Tenancy& handed, const TermSet& conjuncts) {
  return handed.encoding && conjuncts.contains_all(handed.facts);
}

}  // namespace

Tenancy lease_encoding(const TermSet& conjuncts) {
  TenancyOffice& office = TenancyOffice::of_kind();
  Tenancy tenancy = office.take();
  // A tenant that does not follow the last one gets an encoding of its own, unguarded.
  const bool is_follower = office.is_followed_by(conjuncts);
  if (!is_follower || !fits(tenancy, conjuncts)) tenancy = {};
  if (!tenancy.encoding) tenancy.encoding = std::make_unique<Encoding>();
  if (!is_follower) return tenancy;
  Encoding& e = *tenancy.encoding;
  for (Term conjunct : conjuncts.members())
    if (office.conjuncts().contains(conjunct) && tenancy.facts.insert(conjunct))
      e.clauses.require(e.blaster.wire(conjunct));
  tenancy.guard = e.circuit.input();
  return tenancy;
}

void hand_back(Tenancy tenancy, size_t checks, size_t terms, TermSet conjuncts) {
  Encoding& encoding = *tenancy.encoding;
  const bool is_kept =
      tenancy.guard != kHigh && encoding.blaster.size() <= kMostTermsOfThePast * terms;
  if (is_kept) encoding.clauses.require(-tenancy.guard);
  TenancyOffice::of_kind().leave(checks, std::move(conjuncts),
                                 is_kept ? std::move(tenancy) : Tenancy{});
}

}  // namespace norvi
