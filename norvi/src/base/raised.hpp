// An atomic that holds a value for as long as a scope lasts, however it ends, and its empty value
// after: a state that others may read, such as whether a context is searching, must never be left
// behind by an exception.
#pragma once

#include <atomic>

namespace norvi {

template <class T>
class Raised {
 public:
  Raised(std::atomic<T>& flag, T value) : flag_(flag) { flag_ = value; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = T(); }

 private:
  std::atomic<T>& flag_;
};

}  // namespace norvi
