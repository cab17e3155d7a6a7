/*
 * Implements the stopwatches on one clock reading shared by all timers, which lets several
 * operations fall on the same instant. A running timer holds its start time, and a stopped one
 * only its total.
 */
#include "timer/timer.hpp"

#include <chrono>

namespace {

double last_reading = 0;

double now(bool reuse) {
  using Seconds = std::chrono::duration<double>;
  if (!reuse) last_reading = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
  return last_reading;
}

}  // namespace

double Timer::last_time() { return last_reading; }

void Timer::start(bool reuse) {
  // The clock is read before the check, so even a refused start updates the shared reading.
  const double time = now(reuse);
  if (started_)
    throw TimerException("Trying to start timer " + name_ + " but it is already started");
  started_ = time;
}

void Timer::stop(bool reuse) {
  const double time = now(reuse);
  if (!started_)
    throw TimerException("Trying to stop timer " + name_ + " but it is already stopped");
  total_ += time - *started_;
  started_.reset();
}

void Timer::reset(bool reuse) {
  total_ = 0;
  if (started_) started_ = now(reuse);
}

double Timer::read(bool reuse) const { return started_ ? now(reuse) - *started_ + total_ : total_; }

void Timer::transfer(Timer& from, Timer& to, bool reuse) {
  // Stopping sets the shared reading, which the start then reuses, so no time falls between the
  // two. If `to` is already running, the exception comes after `from` has stopped.
  from.stop(reuse);
  to.start(true);
}
