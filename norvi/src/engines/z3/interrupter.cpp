#include "engines/z3/interrupter.hpp"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "base/own_threads.hpp"
#include "base/per_process.hpp"
#include "base/stop.hpp"

namespace norvi {

using namespace std::chrono_literals;

/// One for each process, with a thread of its own.
struct Interrupter {
  std::mutex lock;
  /// Under the lock: the search of the check under way, if any, and those given up on.
  std::vector<InterruptibleSearch*> searches;

  /// The flag is read again under the lock: the stopped call may have ended since it was last
  /// read, and a search of the next call, which no stop has reached, be the one registered now. A
  /// call is numbered before it registers any search, so under the lock the flag speaks of the
  /// call whose search this is.
  ///
  bool interrupt() {
    const std::lock_guard held(lock);
    const bool stopped = check_stop();
    bool any = stopped;
    for (InterruptibleSearch* search : searches)
      if (stopped || search->given_up_) {
        Z3_solver_interrupt(search->context_, search->solver_);
        any = true;
      }
    return any;
  }

  [[noreturn]] void pass_stops_on() {
    for (;;) {
      await_stop();
      for (auto pause = 50us; interrupt();
           pause = std::min<std::chrono::microseconds>(2 * pause, 1ms))
        std::this_thread::sleep_for(pause);
    }
  }
};

namespace {

Interrupter& interrupter() {
  return of_this_process<Interrupter>(
      [](Interrupter& made) { start_own_thread([&made] { made.pass_stops_on(); }); });
}

}  // namespace

InterruptibleSearch::InterruptibleSearch(Z3_context context, Z3_solver solver)
    : context_(context), solver_(solver) {
  Interrupter& it = interrupter();
  const std::lock_guard held(it.lock);
  it.searches.push_back(this);
}

InterruptibleSearch::~InterruptibleSearch() {
  Interrupter& it = interrupter();
  const std::lock_guard held(it.lock);
  std::erase(it.searches, this);
}

void InterruptibleSearch::give_up() {
  Interrupter& it = interrupter();
  {
    const std::lock_guard held(it.lock);
    given_up_ = true;
  }
  // A stop from another thread wakes the thread only if the flag still stands once raised, and
  // this call, which no longer waits, may have ended by then.
  wake_await_stop();
}

}  // namespace norvi
