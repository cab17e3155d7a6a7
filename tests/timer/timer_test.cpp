// The expected totals come from the very readings that the timers took.
#include "timer/timer.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the timer until the clock has moved, and returns for how long.
double lap(Timer& timer) {
  // Starting takes a new reading, which the next line picks up as the start of the interval.
  timer.start();
  const double start = Timer::last_time();
  while (Timer::last_time() == start) timer.read();
  // Ends the interval at the reading that ended the loop, so the result is the same subtraction
  // that the timer does.
  timer.stop(/*reuse=*/true);
  return Timer::last_time() - start;
}

// Returns an empty string if nothing is thrown; other exceptions pass through.
template <class Operation>
std::string failure_of(Operation operation) {
  try {
    operation();
  } catch (const TimerException& failure) {
    return failure.what();
  }
  return "";
}

TEST(Timer, AddsUpItsIntervalsUntilReset) {
  Timer timer = Timer::create("t");
  const double first = lap(timer);
  const double second = lap(timer);
  // Exact equality of doubles is sound here, as the timer adds the same two intervals in the same
  // order.
  EXPECT_EQ(timer.read(), first + second);
  timer.reset();
  EXPECT_EQ(timer.read(), 0);
  EXPECT_FALSE(timer.is_running());

  lap(timer);
  timer.start();
  timer.reset();
  EXPECT_TRUE(timer.is_running());
  // Resetting a running timer restarts it at a new reading, and reusing that reading leaves an
  // interval of exactly 0.
  EXPECT_EQ(timer.read(/*reuse=*/true), 0);
}

TEST(Timer, StartAndStopMustAlternate) {
  Timer timer = Timer::create("t");
  EXPECT_EQ(failure_of([&] { timer.stop(); }), "Trying to stop timer t but it is already stopped");
  timer.start();
  const double start = Timer::last_time();
  EXPECT_EQ(failure_of([&] { timer.start(); }),
            "Trying to start timer t but it is already started");
  // The refused start took a reading but left the running interval alone, so the time still counts
  // from the first start.
  EXPECT_EQ(timer.read(/*reuse=*/true), Timer::last_time() - start);
}

TEST(Timer, TransferLosesNoTime) {
  Timer from = Timer::create("from"), to = Timer::create("to");
  from.start();
  const double start = Timer::last_time();
  Timer::transfer(from, to);
  EXPECT_FALSE(from.is_running());
  EXPECT_TRUE(to.is_running());
  // Both timers switch at one reading: `from` ends there, and `to`, read at that same instant, has
  // gathered nothing.
  EXPECT_EQ(from.read(), Timer::last_time() - start);
  EXPECT_EQ(to.read(/*reuse=*/true), 0);
}

}  // namespace
