// A flag that is up for as long as a scope lasts, however it ends: one that a signal handler reads
// to learn what is under way must never be left up.
#pragma once

#include <atomic>

namespace norvi {

class Raised {
 public:
  explicit Raised(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = false; }

 private:
  std::atomic<bool>& flag_;
};

}  // namespace norvi
