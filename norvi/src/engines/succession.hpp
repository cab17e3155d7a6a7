// A script that checks after every few assertions gets a new context for each check, and each
// context asserts what the last one did and a little more. An engine may then take over work that
// its predecessor did on the same formulas. What they share is counted in top-level conjuncts.
#pragma once

#include <utility>

#include "terms/collection.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// An engine that checked more often than this belongs to a context that stays.
inline constexpr size_t kFewChecks = 2;

/// The operands of a conjunction in their order, found through nested ones; any other formula is
/// its own.
Terms conjuncts_of(Term formula);

/// Whether an engine that asserts these conjuncts at level 0 asserts most of what its predecessor
/// did. One that does not has little to gain from its predecessor's work.
bool follows(const TermSet& predecessor, const TermSet& conjuncts);

/// Where the engines of one kind leave work for the next. What it holds comes all from the last
/// engine to leave, under one count of reclaims: handles of that time are no good under another.
template <class Work>
class Office {
 public:
  /// Never taken apart, since engines may leave while other objects of static lifetime are.
  static Office& of_kind() {
    static Office* const office = new Office;
    return *office;
  }

  /// Whether an engine that asserts these conjuncts at level 0 follows the last one to leave.
  bool is_followed_by(const TermSet& conjuncts) const {
    return reclaims_ == num_reclaims() && follows(conjuncts_, conjuncts);
  }
  /// What the last engine asserted at level 0.
  const TermSet& conjuncts() const { return conjuncts_; }
  Work take() { return std::exchange(work_, {}); }

  /// Of an engine after `checks` checks. One that stayed long leaves nothing.
  void leave(size_t checks, TermSet conjuncts, Work work) {
    const bool is_passing = checks <= kFewChecks;
    conjuncts_ = is_passing ? std::move(conjuncts) : TermSet();
    work_ = is_passing ? std::move(work) : Work();
    reclaims_ = num_reclaims();
  }

 private:
  Work work_ = {};
  TermSet conjuncts_;
  uint64_t reclaims_ = 0;
};

}  // namespace norvi
