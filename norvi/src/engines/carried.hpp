// A script that checks after every few assertions gets a new context for each check, and each
// context asserts what the last one did and a little more. So the work that an engine did on its
// formulas is carried to the next engine of its kind, which takes it if it repeats enough of what
// the last one asserted at level 0. What two engines share is counted in top-level conjuncts.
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

/// Whether at least half of these conjuncts, and one at the least, are among the last engine's.
/// An engine that repeats less of it has little to gain from its work.
bool repeats(const TermSet& last, const TermSet& conjuncts);

/// The work carried from the last engine of one kind to leave, beside the conjuncts that it
/// asserted at level 0. Both come from that engine, under one count of reclaims: handles of that
/// time are no good under another.
template <class Work>
class Carried {
 public:
  /// Never taken apart, since engines may leave while other objects of static lifetime are.
  static Carried& of_kind() {
    static Carried* const carried = new Carried;
    return *carried;
  }

  /// Whether an engine that asserts these conjuncts at level 0 repeats the last one, with no
  /// collection in between.
  bool is_repeated_by(const TermSet& conjuncts) const {
    return reclaims_ == num_reclaims() && repeats(conjuncts_, conjuncts);
  }
  /// What the last engine asserted at level 0.
  const TermSet& conjuncts() const { return conjuncts_; }
  Work take() { return std::exchange(work_, {}); }

  /// By an engine that leaves after `checks` checks. One that checked more often carries nothing.
  void put(size_t checks, TermSet conjuncts, Work work) {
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
