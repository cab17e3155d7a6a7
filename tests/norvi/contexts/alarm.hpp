// A POSIX timer that raises SIGALRM in the thread that made it, whatever threads the library
// starts, so that its handler runs at one instant of the checks of that thread.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

namespace solving {

class Alarm {
 public:
  explicit Alarm(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    EXPECT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer_), 0);
  }
  ~Alarm() {
    timer_delete(timer_);
    sigaction(SIGALRM, &previous_, nullptr);
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  /// Rings once after the delay, and then once every period if there is one. A delay of 0
  /// disarms it; a signal raised before that is handled before this returns.
  void set(std::chrono::nanoseconds delay, std::chrono::nanoseconds period = {}) {
    itimerspec spec{};
    spec.it_value = timespec_of(delay);
    spec.it_interval = timespec_of(period);
    EXPECT_EQ(timer_settime(timer_, 0, &spec, nullptr), 0);
  }
  void disarm() { set({}); }

 private:
  static timespec timespec_of(std::chrono::nanoseconds span) {
    return {.tv_sec = static_cast<time_t>(span.count() / 1'000'000'000),
            .tv_nsec = static_cast<long>(span.count() % 1'000'000'000)};
  }

  timer_t timer_{};
  struct sigaction previous_ {};
};

}  // namespace solving
