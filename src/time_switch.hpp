// Gives CDCL(T) a limited time. The solver polls at every level check, and the number of polls
// between two readings of the clock adapts so that about a second separates them at most.
#pragma once

#include <exception>

#include "timer/timer.hpp"

namespace qe {

struct TimeToSwitch : std::exception {
  const char* what() const noexcept override { return "TimeToSwitch"; }
};

class TimeSwitch {
 public:
  // Throws TimeToSwitch at a reading beyond `limit` seconds.
  void poll(double limit);

  // Runs while a check-sat is being solved, and is never reset.
  Timer timer = Timer::create("timer");

 private:
  int count_ = 0;
  int next_check_ = 10;
  double last_time_ = 0;
};

}  // namespace qe
