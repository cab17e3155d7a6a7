// Named stopwatches that add up wall-clock seconds. With `reuse`, an operation takes the last
// reading of the clock instead of a new one, so that several can happen at the same instant.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

struct TimerException : std::logic_error {
  using std::logic_error::logic_error;
};

class Timer {
 public:
  static Timer create(std::string name) { return Timer(std::move(name)); }

  const std::string& name() const { return name_; }
  bool is_running() const { return started_.has_value(); }
  // The last reading of the clock, by any timer.
  static double last_time();

  // These two must alternate, or throw TimerException.
  void start(bool reuse = false);
  void stop(bool reuse = false);
  void reset(bool reuse = false);
  double read(bool reuse = false) const;
  static void transfer(Timer& from, Timer& to, bool reuse = false);

 private:
  explicit Timer(std::string name) : name_(std::move(name)) {}

  std::string name_;
  double total_ = 0;
  std::optional<double> started_;
};
