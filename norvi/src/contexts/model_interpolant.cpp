#include "contexts/model_interpolant.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "contexts/value_literals.hpp"
#include "models/evaluator.hpp"
#include "projection/projection.hpp"
#include "terms/boolean.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

Term excluding(std::span<const Assumption> assumptions, std::span<const Culprit> culprits) {
  Terms clause;
  for (const auto& [i, bits] : culprits) clause.push_back(!as_formula(assumptions[i], bits));
  return mk_or(clause);
}

/// Nothing says more of these than their bits do.
bool is_bits(Term t) { return t.type().is_bool() || t.type().is_bitvector(); }

bool is_division(Term t) {
  return t.kind() == NORVI_RDIV || t.kind() == NORVI_IDIV || t.kind() == NORVI_IMOD;
}

class CubeSearch {
 public:
  CubeSearch(AdaptiveEngine& engine, std::span<const Assumption> valuation)
      : engine_(engine), valuation_(valuation) {
    for (const Assumption& assumption : valuation) {
      point_.set(assumption.term, assumption.value);
      if (is_bits(assumption.term)) cube_.push_back(assumption);
    }
  }

  /// The null term if the engine cannot tell. A round is a check and a projection, and the check is
  /// brief: over integers beside reals, Z3 can search for ever for a model inside a cube that has
  /// none, where the valuation alone it refutes at once.
  Term run(uint32_t rounds) {
    for (uint64_t round = 0;; ++round) {
      const Outcome outcome = engine_.check(cube_, Effort::Brief);
      if (outcome.status == STATUS_UNSAT) return excluding(cube_, outcome.culprits);
      if (outcome.status != STATUS_SAT) return {};
      const bool may_project = round < rounds || has_finite_projections(engine_.features());
      if (!(may_project && separate_by_projection(outcome.model)) &&
          !separate_by_values(outcome.model))
        return {};
    }
  }

 private:
  bool separate_by_projection(const Model& witness) {
    const size_t before = cube_.size();
    for (Term literal : projection(witness))
      if (!evaluator_.holds(literal) && !divides_by_zero(literal))
        cube_.push_back(as_assumption(!literal));
    return cube_.size() > before;
  }

  Terms projection(const Model& witness) const {
    Terms eliminated;
    std::ranges::copy_if(engine_.unknowns(), std::back_inserter(eliminated),
                         [&](Term t) { return !point_.defines(t); });
    try {
      return project(engine_.assertions(), witness, eliminated);
    } catch (const Failure&) {
      return {};
    }
  }

  /// The valuation does not fix the truth of such a literal.
  bool divides_by_zero(Term literal) {
    bool found = false;
    TermSet seen;
    walk_pre_order({&literal, 1}, seen, [&](Term t) {
      found |= is_division(t) && evaluator_(t[1]).real().sign() == 0;
      return t.has(kDivisions);
    });
    return found;
  }

  /// This ends: each unknown has only two bounds to give.
  bool separate_by_values(const Model& witness) {
    const size_t before = cube_.size();
    for (const Assumption& assumption : valuation_) {
      if (!witness.defines(assumption.term)) continue;
      const Value other = witness.value(assumption.term);
      if (other != assumption.value) cube_.push_back(as_assumption(separating(assumption, other)));
    }
    return cube_.size() > before;
  }

  AdaptiveEngine& engine_;
  std::span<const Assumption> valuation_;
  Model point_;
  Evaluator evaluator_{point_};
  std::vector<Assumption> cube_;
};

}  // namespace

Term model_interpolant(AdaptiveEngine& engine, std::span<const Assumption> valuation,
                       std::span<const Culprit> culprits, const Parameters& parameters) {
  const auto blames_bits = [&](const Culprit& c) { return is_bits(valuation[c.assumption].term); };
  if (!std::ranges::all_of(culprits, blames_bits)) {
    const Term general = CubeSearch(engine, valuation).run(parameters.interpolation_rounds);
    if (!general.is_null()) return general;
  }
  return excluding(valuation, culprits);
}

}  // namespace norvi
