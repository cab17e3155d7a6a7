#include "engines/z3/interrupter.hpp"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/stop.hpp"

namespace norvi {
namespace {

using namespace std::chrono_literals;

struct Search {
  Z3_context context = nullptr;
  Z3_solver solver = nullptr;
};

/// Never destroyed: the thread may hold it as the process ends.
std::mutex& lock() {
  static auto* const mutex = new std::mutex;
  return *mutex;
}

/// Under the lock.
Search running;

/// The flag is read again under the lock: the stopped call may have ended since it was last read,
/// and a search of the next call, which no stop has reached, be the one registered now. A call
/// is numbered before it registers any search, so under the lock the flag speaks of the call
/// whose search this is.
void interrupt_running() {
  const std::lock_guard held(lock());
  if (running.solver && check_stop()) Z3_solver_interrupt(running.context, running.solver);
}

[[noreturn]] void pass_stops_on() {
  for (;;) {
    await_stop();
    for (auto pause = 50us; check_stop();
         pause = std::min<std::chrono::microseconds>(2 * pause, 1ms)) {
      interrupt_running();
      std::this_thread::sleep_for(pause);
    }
  }
}

/// Holds every signal blocked in this thread for as long as it lives.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous_);
  }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

/// A new thread starts with its maker's signals blocked, and no signal that the process is sent
/// must land in this one, where the caller's handler would not expect it.
void start_passing_stops_on() {
  const SignalsBlocked blocked;
  std::thread(pass_stops_on).detach();
}

}  // namespace

InterruptibleSearch::InterruptibleSearch(Z3_context context, Z3_solver solver) {
  static const bool started = (start_passing_stops_on(), true);
  (void)started;
  const std::lock_guard held(lock());
  running = {context, solver};
}

InterruptibleSearch::~InterruptibleSearch() {
  const std::lock_guard held(lock());
  running = {};
}

}  // namespace norvi
