// A stop reaches a Z3 search from a thread of the library's own. Z3 reads no flag of ours, and
// `Z3_solver_interrupt` takes a lock that the search itself may hold at that instant, so a signal
// handler must never call it: the handler only raises the stop flag and wakes this thread, which
// interrupts the search from outside the handler.
//
// The thread reaches a solver only while the search that registered it runs. Registering, leaving
// and interrupting all take one lock, so no interrupt can reach a solver once its search has
// returned, let alone one that is being freed.
#pragma once

#include <z3.h>

namespace norvi {

/// For as long as it lives, a stop of the check under way interrupts this search. Z3 drops an
/// interrupt that comes before its search has begun, so one is sent again and again, within a
/// millisecond of each other, for as long as the stop stands.
class InterruptibleSearch {
 public:
  InterruptibleSearch(Z3_context context, Z3_solver solver);
  InterruptibleSearch(const InterruptibleSearch&) = delete;
  InterruptibleSearch& operator=(const InterruptibleSearch&) = delete;
  ~InterruptibleSearch();

  /// For a search that its check no longer waits for, and whose call may end before it does: from
  /// now until it ends, it is interrupted whether a stop stands or not.
  void give_up();

 private:
  friend struct Interrupter;

  Z3_context context_;
  Z3_solver solver_;
  /// Under the lock.
  bool given_up_ = false;
};

}  // namespace norvi
