#include "qe/time_switch.hpp"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

constexpr double period = 1.0;
// Stands in when the clock has hardly moved, or has gone back.
constexpr double shortest_elapsed = 1e-6;
// Checks slow down as a game goes on, so the early pace would put the next reading off for minutes.
constexpr double most_polls = 100;

}  // namespace

void TimeSwitch::poll(double limit) {
  if (++count_ != next_check_) return;
  count_ = 0;
  const double now = timer.read();
  if (now > limit) throw TimeToSwitch();
  const double elapsed = std::max(now - last_time_, shortest_elapsed);
  next_check_ = static_cast<int>(std::min(std::ceil(next_check_ / elapsed * period), most_polls));
  last_time_ = now;
}

}  // namespace qe
