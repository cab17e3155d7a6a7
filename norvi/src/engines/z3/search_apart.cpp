#include "engines/z3/search_apart.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "base/own_threads.hpp"
#include "base/per_process.hpp"
#include "engines/z3/interrupter.hpp"

namespace norvi {
namespace {

using namespace std::chrono_literals;

/// The searches given up on that have not ended. The process waits for them as it exits, before
/// Z3's own objects of static lifetime go, which they may be using. They are interrupted, so that
/// takes only as long as the step that Z3 is in. A child of fork() has none of them to wait for.
class Stragglers {
 public:
  static Stragglers& all() {
    [[maybe_unused]] static const bool registered = std::atexit([] { all().wait(); }) == 0;
    return of_this_process<Stragglers>();
  }

  void add() {
    const std::lock_guard held(mutex_);
    ++running_;
  }
  void end() {
    const std::lock_guard held(mutex_);
    if (--running_ == 0) ended_.notify_all();
  }

 private:
  void wait() {
    std::unique_lock held(mutex_);
    ended_.wait(held, [this] { return running_ == 0; });
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  size_t running_ = 0;
};

/// Shared by the check and the thread that searches. The search is the thread's from the moment it
/// is handed over until it is done, and the check's again after that unless it gave up on it.
struct Job {
  explicit Job(PrivateSearch&& given) : search(std::move(given)) {}

  PrivateSearch search;
  std::mutex mutex;
  std::condition_variable finished;
  /// The rest is under the mutex.
  bool done = false;
  bool given_up = false;
  std::optional<InterruptibleSearch> interruptible;
  Z3_lbool answer = Z3_L_UNDEF;
  std::exception_ptr failure;
};

/// A search given up on before it began is not begun. Nothing may escape the thread: even a
/// failure to register the search goes back to the check.
void run(Job& job) {
  const Z3_context context = job.search.context->get();
  try {
    bool begins = false;
    {
      const std::lock_guard held(job.mutex);
      begins = !job.given_up;
      if (begins) job.interruptible.emplace(context, job.search.solver);
    }
    const std::vector<Z3_ast>& assumed = job.search.assumptions;
    if (begins)
      job.answer =
          Z3_solver_check_assumptions(context, job.search.solver, assumed.size(), assumed.data());
  } catch (...) {
    job.failure = std::current_exception();
  }
  bool given_up = false;
  {
    const std::lock_guard held(job.mutex);
    job.interruptible.reset();
    job.done = true;
    given_up = job.given_up;
    job.finished.notify_one();
  }
  if (given_up) {
    { const PrivateSearch gone = std::move(job.search); }
    Stragglers::all().end();
  }
}

}  // namespace

/// The check looks at the stop flag as often as a millisecond, which a stop from a signal handler
/// cannot otherwise wake it for.
std::optional<Z3_lbool> search_apart(PrivateSearch& search, const StopFlag& stop) {
  if (stop) return std::nullopt;
  const auto job = std::make_shared<Job>(std::move(search));
  run_on_own_thread([job] { run(*job); });
  std::unique_lock held(job->mutex);
  while (!job->done) {
    if (stop) {
      Stragglers::all().add();
      job->given_up = true;
      if (job->interruptible) job->interruptible->give_up();
      return std::nullopt;
    }
    job->finished.wait_for(held, 1ms);
  }
  search = std::move(job->search);
  if (job->failure) std::rethrow_exception(job->failure);
  return job->answer;
}

}  // namespace norvi
