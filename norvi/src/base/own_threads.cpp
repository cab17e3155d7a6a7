#include "base/own_threads.hpp"

#include <signal.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/per_process.hpp"

namespace norvi {
namespace {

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

/// Tasks wait here for a thread. Idle threads wait on it as the process ends.
class Pool {
 public:
  void run(std::function<void()> task) {
    const std::lock_guard held(mutex_);
    tasks_.push_back(std::move(task));
    // A thread that was woken counts as idle until it takes its task, so every waiting task needs
    // an idle thread of its own.
    if (idle_ >= tasks_.size())
      work_.notify_one();
    else
      start_own_thread([this] { serve(); });
  }

 private:
  [[noreturn]] void serve() {
    std::unique_lock held(mutex_);
    for (;;) {
      ++idle_;
      work_.wait(held, [this] { return !tasks_.empty(); });
      --idle_;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      held.unlock();
      task();
      held.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::function<void()>> tasks_;
  size_t idle_ = 0;
};

}  // namespace

/// A new thread starts with its maker's signals blocked.
void start_own_thread(std::function<void()> body) {
  const SignalsBlocked blocked;
  std::thread(std::move(body)).detach();
}

void run_on_own_thread(std::function<void()> task) { of_this_process<Pool>().run(std::move(task)); }

}  // namespace norvi
