// A search of our own, which a refutation by a method we doubt must pass before it stands.
//
// Only a confirmation lets the refutation stand. An audit that runs out of work settles nothing:
// the check goes on, and the next audit of the same question gets more work.
#pragma once

#include <memory>

#include "engines/engine.hpp"

namespace norvi {

class Audit {
 public:
  enum class Finding {
    /// The formulas have no model under the assumptions.
    Confirmed,
    /// They have the one that model() returns.
    Disproved,
    /// The work ran out, or a stop came: more work may settle it.
    Unsettled,
    /// This audit can never confirm it.
    Unable,
  };

  virtual ~Audit() = default;

  /// `work` is in the audit's own units; UINT64_MAX is unlimited.
  virtual Finding check(TermSpan formulas, std::span<const Assumption> assumptions,
                        uint64_t work) = 0;
  /// Right after Disproved. A failure here leaves the refutation unconfirmed.
  virtual Model model() = 0;
};

}  // namespace norvi
