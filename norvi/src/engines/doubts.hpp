// Refutations by methods that we doubt, each waiting for our own audit before it stands.
//
// A doubt is the set of assumptions that its refutation used. The audit confirms it, finds a model
// of those assumptions, runs out of work, or can never settle it. Only a confirmation lets it
// stand; a model of some assumptions tells nothing of the others, so all of them are then in
// doubt; a doubt that can never be settled is dropped.
#pragma once

#include <memory>
#include <optional>

#include "engines/audit.hpp"

namespace norvi {

class Doubts {
 public:
  /// The answer of a check, once a doubt is settled.
  struct Settled {
    smt_status_t status;
    /// If unsatisfiable.
    std::vector<Culprit> culprits = {};
    /// If satisfiable, checked by our evaluator.
    Model model = {};
  };

  /// Without an audit, no doubt is ever kept, and so none stands.
  explicit Doubts(std::unique_ptr<Audit> audit) : audit_(std::move(audit)) {}

  bool empty() const { return open_.empty(); }
  void clear() { open_.clear(); }

  /// Whether the refutation is new and kept.
  bool add(const std::vector<Culprit>& blamed);

  /// Audits every open doubt about the formulas under the assumptions, with the given work.
  std::optional<Settled> settle(TermSpan formulas, std::span<const Assumption> assumptions,
                                uint64_t work, const StopFlag& stop);

 private:
  using Doubt = std::vector<size_t>;

  bool add(Doubt assumptions);
  std::optional<Model> checked_model(TermSpan formulas, std::span<const Assumption> assumptions,
                                     const StopFlag& stop);

  std::unique_ptr<Audit> audit_;
  /// Each in increasing order.
  std::vector<Doubt> open_;
};

}  // namespace norvi
