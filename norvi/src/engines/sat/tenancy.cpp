#include "engines/sat/tenancy.hpp"

#include "terms/collection.hpp"

namespace norvi {
namespace {

/// An engine that checked more often than this belongs to a context that stays.
constexpr size_t kFewChecks = 2;

/// An encoding that has more gates than this for every subterm that its last tenant used is
/// mostly about formulas of the past, and would only slow the next tenant.
constexpr size_t kMostTermsOfThePast = 2;

struct Handed {
  std::unique_ptr<Encoding> encoding;
  uint64_t reclaims = 0;
};

struct Office {
  Handed handed;
  /// Whether the last engine to leave checked only a few times.
  bool contexts_come_and_go = false;
};

/// Never taken apart, since engines may leave while other objects of static lifetime are.
Office& office() {
  static Office* const instance = new Office;
  return *instance;
}

}  // namespace

Tenancy lease_encoding() {
  Office& o = office();
  std::unique_ptr<Encoding> encoding = std::move(o.handed.encoding);
  const bool is_good = encoding && o.handed.reclaims == num_reclaims();
  if (!is_good) encoding = std::make_unique<Encoding>();
  const Wire guard = is_good || o.contexts_come_and_go ? encoding->circuit.input() : kHigh;
  return {std::move(encoding), guard};
}

void hand_back(Tenancy tenancy, size_t checks, size_t terms) {
  Office& o = office();
  o.contexts_come_and_go = checks <= kFewChecks;
  Encoding& encoding = *tenancy.encoding;
  if (tenancy.guard == kHigh || !o.contexts_come_and_go ||
      encoding.blaster.size() > kMostTermsOfThePast * terms)
    return;
  encoding.clauses.require(-tenancy.guard);
  o.handed = {std::move(tenancy.encoding), num_reclaims()};
}

}  // namespace norvi
