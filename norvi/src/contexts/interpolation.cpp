#include "contexts/interpolation.hpp"

#include "contexts/model_interpolant.hpp"
#include "contexts/value_literals.hpp"
#include "terms/boolean.hpp"
#include "terms/occurrences.hpp"

namespace norvi {
namespace {

/// Where the search need not end, it gives up here.
constexpr size_t kMostConjuncts = 500;

Terms shared_unknowns(TermSpan a, TermSpan b) {
  const TermSet in_b(uninterpreted_terms(b));
  Terms shared = uninterpreted_terms(a);
  std::erase_if(shared, [&](Term t) { return !in_b.contains(t); });
  return shared;
}

Interpolation separate(AdaptiveEngine& a, AdaptiveEngine& b, const Parameters& parameters) {
  const Terms shared = shared_unknowns(a.assertions(), b.assertions());
  Terms conjuncts;
  std::vector<Assumption> learned;
  while (conjuncts.size() < kMostConjuncts || has_finite_projections(a.features())) {
    const Outcome candidate = b.check(learned);
    if (candidate.status == STATUS_UNSAT)
      return {.status = STATUS_UNSAT, .interpolant = mk_and(conjuncts)};
    if (candidate.status != STATUS_SAT) return {candidate.status};

    std::vector<Assumption> valuation;
    for (Term t : shared) valuation.push_back({t, candidate.model.value(t)});
    const Outcome refutation = a.check(valuation);
    // The two can agree on every unknown and still differ on a division by zero.
    if (refutation.status == STATUS_SAT) return {STATUS_UNKNOWN};
    if (refutation.status != STATUS_UNSAT) return {refutation.status};
    conjuncts.push_back(model_interpolant(a, valuation, refutation.culprits, parameters));
    learned.push_back(as_assumption(conjuncts.back()));
  }
  return {STATUS_UNKNOWN};
}

/// One joint check comes first, since the search for an interpolant ends only if there is one.
Interpolation joint_then_separate(AdaptiveEngine& a, AdaptiveEngine& b,
                                  const Parameters& parameters) {
  std::vector<Assumption> assumed;
  for (Term formula : b.assertions()) assumed.push_back(as_assumption(formula));
  Outcome joint = a.check(assumed);
  if (joint.status != STATUS_UNSAT) return {joint.status, std::move(joint.model)};
  return separate(a, b, parameters);
}

}  // namespace

/// A stop in any of the checks of either side ends the whole, whatever the checks after it found.
Interpolation interpolate(AdaptiveEngine& a, AdaptiveEngine& b, const Parameters& parameters) {
  Interpolation result = joint_then_separate(a, b, parameters);
  return AdaptiveEngine::is_stopped() ? Interpolation{STATUS_INTERRUPTED} : result;
}

}  // namespace norvi
