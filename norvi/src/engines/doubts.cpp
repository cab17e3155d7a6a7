/*
 * Queues refutations that await an audit, each as the sorted positions of the assumptions it
 * blames. settle() puts them to the audit in turn until one is confirmed, a checked model of
 * everything turns up, or no more can be done within the given work. The positions index the span
 * passed to settle(), so it must list the assumptions in the order that the culprits refer to.
 */
#include "engines/doubts.hpp"

#include <algorithm>
#include <numeric>

#include "base/failure.hpp"
#include "engines/model_check.hpp"

namespace norvi {

bool Doubts::add(const std::vector<Culprit>& blamed) {
  Doubt assumptions;
  for (const Culprit& culprit : blamed) assumptions.push_back(culprit.assumption);
  // Sorted so that {2, 0} and {0, 2} are found to be the same doubt.
  std::ranges::sort(assumptions);
  return add(std::move(assumptions));
}

bool Doubts::add(Doubt assumptions) {
  if (!audit_ || std::ranges::find(open_, assumptions) != open_.end()) return false;
  open_.push_back(std::move(assumptions));
  return true;
}

std::optional<Doubts::Settled> Doubts::settle(TermSpan formulas,
                                              std::span<const Assumption> assumptions,
                                              uint64_t work, const StopFlag& stop) {
  // The index moves on only past an unsettled doubt; erasing one brings the next into its place.
  for (size_t i = 0; i < open_.size() && !stop;) {
    std::vector<Assumption> blamed;
    for (size_t assumption : open_[i]) blamed.push_back(assumptions[assumption]);
    switch (audit_->check(formulas, blamed, work)) {
      case Audit::Finding::Confirmed: {
        Settled settled{.status = STATUS_UNSAT};
        for (size_t assumption : open_[i]) settled.culprits.push_back({assumption, {}});
        return settled;
      }
      case Audit::Finding::Disproved: {
        const bool of_all = open_[i].size() == assumptions.size();
        if (of_all)
          if (std::optional<Model> model = checked_model(formulas, assumptions, stop))
            return Settled{.status = STATUS_SAT, .model = std::move(*model)};
        open_.erase(open_.begin() + i);
        Doubt all(assumptions.size());
        std::iota(all.begin(), all.end(), 0);
        // A model under some of the assumptions says nothing of the rest. If {0, 2} of three is
        // disproved, {0, 1, 2} joins the end of the queue and is audited in this same loop.
        if (!of_all) add(std::move(all));
        break;
      }
      case Audit::Finding::Unsettled: ++i; break;
      case Audit::Finding::Unable: open_.erase(open_.begin() + i); break;
    }
  }
  return std::nullopt;
}

/// A model that fails to translate back, or to satisfy what it should, settles nothing.
std::optional<Model> Doubts::checked_model(TermSpan formulas,
                                           std::span<const Assumption> assumptions,
                                           const StopFlag& stop) try {
  Model model = audit_->model();
  if (!satisfies(model, formulas, assumptions, stop)) return std::nullopt;
  return model;
} catch (const Failure&) {
  return std::nullopt;
}

}  // namespace norvi
