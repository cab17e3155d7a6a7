// Threads of the library's own. No signal that the process is sent lands in one, where the caller's
// handler would not expect it, so each runs with every signal blocked. None is ever joined: each
// lives as long as the process, and what it waits on is never taken down.
#pragma once

#include <functional>

namespace norvi {

/// Starts a thread that runs the body, which never returns.
void start_own_thread(std::function<void()> body);

/// Runs the task on a thread that is idle, or on a new one if none is, so that a task that goes on
/// for long never holds up the next.
void run_on_own_thread(std::function<void()> task);

}  // namespace norvi
