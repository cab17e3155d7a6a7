#include "base/stop.hpp"

#include <semaphore.h>

#include <cerrno>

namespace norvi {
namespace {

constinit StopFlag the_flag;

/// A semaphore, since posting one is among the few things that a signal handler may do. It is
/// made as the library is loaded, before any caller can ask for a stop, and it is plain data, so
/// that nothing takes it down while a thread still waits on it at the end of the process.
sem_t stops_asked;
[[maybe_unused]] const int made = sem_init(&stops_asked, 0, 0);

}  // namespace

/// The call is read first, so that a stop that raced with the end of its call names that call,
/// which has gone, and never the next one.
void StopFlag::request(const void* object) noexcept {
  const uint64_t call = call_;
  if (call == 0 || object == nullptr) return;
  if (checked_[0] == object || checked_[1] == object) stopped_ = call;
}

/// The objects are named before the number is given, so that a stop that finds the number also
/// finds what it checks; at the end the number goes first, and with it the flag.
StopFlag::Call::Call(StopFlag& flag, const void* first, const void* second) noexcept : flag_(flag) {
  flag_.checked_[0] = first;
  flag_.checked_[1] = second;
  flag_.call_ = ++flag_.calls_;
}

StopFlag::Call::~Call() {
  flag_.call_ = 0;
  flag_.checked_[0] = nullptr;
  flag_.checked_[1] = nullptr;
}

StopFlag& check_stop() { return the_flag; }

void stop_check_of(const void* object) noexcept {
  const int saved = errno;
  the_flag.request(object);
  if (the_flag) sem_post(&stops_asked);
  errno = saved;
}

void wake_await_stop() noexcept {
  const int saved = errno;
  sem_post(&stops_asked);
  errno = saved;
}

void await_stop() {
  while (sem_wait(&stops_asked) != 0) {
  }
}

}  // namespace norvi
