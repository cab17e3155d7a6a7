// A stop must reach the search itself, not only the end of the check: these checks would run for
// hours unless they were stopped, so a stop that fails to reach the search fails the test by its
// time limit. Nothing is asserted on time. Each is a pigeonhole problem, which no resolution proof
// refutes quickly, in one theory or another.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "alarm.hpp"
#include "solving.hpp"

namespace solving {
namespace {

using namespace std::chrono_literals;

/// n pigeons in n - 1 holes, each hole a value; the last formula says that no two share one.
Terms pigeons(type_t type, int n, Terms& birds) {
  Terms formulas;
  for (int i = 0; i < n; ++i) {
    const term_t x = birds.emplace_back(unknown(type));
    if (type == norvi_real_type()) {
      Terms holes;
      for (int hole = 0; hole < n - 1; ++hole)
        holes.push_back(norvi_arith_eq_atom(x, number(hole)));
      formulas.push_back(norvi_or(holes.size(), holes.data()));
    } else if (type == norvi_int_type()) {
      formulas.push_back(norvi_arith_leq_atom(norvi_abs(x), number(n / 2 - 1)));
    } else {
      formulas.push_back(norvi_bvlt_atom(x, norvi_bvconst_int32(8, n - 1)));
    }
  }
  formulas.push_back(norvi_distinct(birds.size(), birds.data()));
  return formulas;
}

struct Problem {
  std::string name;
  type_t type;
  int pigeons;
};

std::vector<Problem> problems() {
  return {{"bytes", norvi_bv_type(8), 40},
          {"few integers", norvi_int_type(), 30},
          // So many that the search runs in a private Z3 context.
          {"many integers", norvi_int_type(), 120},
          {"reals, each one of the holes", norvi_real_type(), 30}};
}

std::atomic<context_t*> target = nullptr;

void stop_target(int) { norvi_stop_search(target); }

/// Stops the target from a signal handler, again and again, for as long as it lives.
class SignalStopper {
 public:
  explicit SignalStopper(context_t* ctx) : alarm_(stop_target) {
    target = ctx;
    alarm_.set(20ms, 20ms);
  }
  ~SignalStopper() {
    alarm_.disarm();
    target = nullptr;
  }
  SignalStopper(const SignalStopper&) = delete;
  SignalStopper& operator=(const SignalStopper&) = delete;

 private:
  Alarm alarm_;
};

/// Stops the target from another thread, again and again, for as long as it lives.
class ThreadStopper {
 public:
  explicit ThreadStopper(context_t* ctx)
      : thread_([ctx](std::stop_token done) {
          for (; !done.stop_requested(); std::this_thread::sleep_for(20ms)) norvi_stop_search(ctx);
        }) {}

 private:
  std::jthread thread_;
};

template <class Stopper>
smt_status_t stopped(context_t* through, const std::function<smt_status_t()>& check) {
  const Stopper stopper(through);
  return check();
}

template <class Stopper>
void stop_every_problem() {
  for (const Problem& problem : problems()) {
    SCOPED_TRACE(problem.name);
    Terms birds;
    const Terms formulas = pigeons(problem.type, problem.pigeons, birds);
    context_t* ctx = dpllt(Terms(formulas.begin(), formulas.end() - 1));
    norvi_push(ctx);
    add(ctx, {formulas.back()});
    EXPECT_EQ(stopped<Stopper>(ctx, [&] { return check(ctx); }), STATUS_INTERRUPTED);
    EXPECT_EQ(stopped<Stopper>(ctx, [&] { return check_assuming(ctx, {norvi_true()}); }),
              STATUS_INTERRUPTED);
    norvi_pop(ctx);
    EXPECT_EQ(check(ctx), STATUS_SAT) << "after the stops";
    norvi_free_context(ctx);
  }
}

/// Checked together, the first pigeon's bound and the pigeons contradict each other, but the
/// joint check that comes first never ends. A stop through either context ends it.
template <class Stopper>
void stop_interpolation_through_each_side() {
  Terms birds;
  const Terms formulas = pigeons(norvi_real_type(), 30, birds);
  for (const bool through_first : {true, false}) {
    SCOPED_TRACE(through_first ? "through the first context" : "through the second");
    interpolation_context_t pair{mcsat({norvi_arith_geq0_atom(birds[0])}), mcsat(formulas),
                                 NULL_TERM, nullptr};
    const smt_status_t status = stopped<Stopper>(through_first ? pair.ctx_A : pair.ctx_B, [&] {
      return norvi_check_context_with_interpolation(&pair, nullptr, 1);
    });
    EXPECT_EQ(status, STATUS_INTERRUPTED);
    EXPECT_EQ(pair.interpolant, NULL_TERM);
    EXPECT_EQ(pair.model, nullptr);
    norvi_free_context(pair.ctx_A);
    norvi_free_context(pair.ctx_B);
  }
}

using EndlessSearches = LibraryTest;

TEST_F(EndlessSearches, EndAtAStopFromASignalHandler) { stop_every_problem<SignalStopper>(); }

TEST_F(EndlessSearches, EndAtAStopFromAnotherThread) { stop_every_problem<ThreadStopper>(); }

TEST_F(EndlessSearches, WithInterpolationEndAtAStopThroughEitherContext) {
  stop_interpolation_through_each_side<SignalStopper>();
  stop_interpolation_through_each_side<ThreadStopper>();
}

}  // namespace
}  // namespace solving
