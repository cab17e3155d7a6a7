// How a caller ends the check under way: at any instant, from any thread, and from a signal handler
// too. So asking for a stop takes no lock, allocates nothing, and reads nothing but lock-free
// atomics: never a structure that a check may be changing, and never the object it names, which
// may be gone. Whatever cannot be done that way, such as interrupting a solver that reads no flag
// of ours, is left to a thread that waits for a stop (`await_stop`).
//
// The library is used from one thread, so one call checks at a time. Each such call is numbered,
// and a stop names the call it came in: the flag is raised for that call alone, and falls the
// moment it returns. No stop can outlast its call, not even one that a thread raced with the end.
#pragma once

#include <atomic>
#include <cstdint>

namespace norvi {

/// Whether the check of the call under way is to end. Engines read it between any two steps that
/// may take long, and answer STATUS_INTERRUPTED once it is raised.
class StopFlag {
 public:
  constexpr StopFlag() = default;
  StopFlag(const StopFlag&) = delete;
  StopFlag& operator=(const StopFlag&) = delete;

  operator bool() const noexcept {
    const uint64_t call = call_;
    return call != 0 && stopped_ == call;
  }

  /// Ends the check of the call that is checking this object, if one is, and no other.
  void request(const void* object) noexcept;

  /// A call that checks one object, or two together: a stop of either is let through from its
  /// first instruction to its last, and none at any other time.
  class Call {
   public:
    Call(StopFlag& flag, const void* first, const void* second = nullptr) noexcept;
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

   private:
    StopFlag& flag_;
  };

 private:
  static_assert(std::atomic<uint64_t>::is_always_lock_free);
  static_assert(std::atomic<const void*>::is_always_lock_free);

  /// The number of the call under way, or 0.
  std::atomic<uint64_t> call_ = 0;
  /// The call that a stop came in.
  std::atomic<uint64_t> stopped_ = 0;
  std::atomic<const void*> checked_[2] = {};
  /// Touched only by the thread that checks.
  uint64_t calls_ = 0;
};

/// The flag of the library's checks.
StopFlag& check_stop();
/// Asks `check_stop()` to end the check of the object, and wakes `await_stop`. Async-signal-safe.
void stop_check_of(const void* object) noexcept;
/// Returns after a stop may have been asked for, at least once for every time one was, or woken.
void await_stop();
/// Wakes `await_stop` once, as a stop would. Async-signal-safe.
void wake_await_stop() noexcept;

}  // namespace norvi
