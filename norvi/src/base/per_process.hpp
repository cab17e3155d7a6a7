// State that the library's own threads serve, or that they lock. A child of fork() has none of its
// parent's threads, and a lock that one of them held at the fork stays held there for ever; so a
// child makes such state anew at its first use, and leaves its parent's copy as the fork found it.
#pragma once

#include <unistd.h>

#include <atomic>

namespace norvi {

/// One T for each process, made at its first use there; `start`, if given, runs once on each new
/// one, as soon as it can be reached by other threads. Never destroyed: threads may use it as the
/// process ends.
template <class T>
T& of_this_process(void (*start)(T&) = nullptr) {
  struct Owned {
    Owned(pid_t made_in, Owned* before) : pid(made_in), parents(before) {}
    const pid_t pid;
    /// The parent's, which is still there, if unused.
    Owned* const parents;
    T value;
  };
  static std::atomic<Owned*> current = nullptr;
  const pid_t pid = getpid();
  Owned* seen = current.load(std::memory_order_acquire);
  while (!seen || seen->pid != pid) {
    auto* const made = new Owned(pid, seen);
    if (current.compare_exchange_strong(seen, made, std::memory_order_acq_rel)) {
      if (start) start(made->value);
      return made->value;
    }
    delete made;
  }
  return seen->value;
}

}  // namespace norvi
