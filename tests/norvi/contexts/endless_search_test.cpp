// A stop must reach the search itself, not only the end of the check: these checks would run for
// hours unless they were stopped, so a stop that fails to reach the search fails the test by its
// time limit. Nothing is asserted on time. Most are pigeonhole problems, which no resolution proof
// refutes quickly, in one theory or another; one is a single run of the simplex that lasts hours.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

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

/// Stops the target from a signal handler, again and again, for as long as it lives, from a while
/// after it is made.
class SignalStopper {
 public:
  explicit SignalStopper(context_t* ctx, std::chrono::milliseconds first = 20ms)
      : alarm_(stop_target) {
    target = ctx;
    alarm_.set(first, 20ms);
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

/// Stops the target from another thread, again and again, for as long as it lives, from a while
/// after it is made.
class ThreadStopper {
 public:
  explicit ThreadStopper(context_t* ctx, std::chrono::milliseconds first = 20ms)
      : thread_([ctx, first](std::stop_token done) {
          std::this_thread::sleep_for(first);
          for (; !done.stop_requested(); std::this_thread::sleep_for(20ms)) norvi_stop_search(ctx);
        }) {}

 private:
  std::jthread thread_;
};

template <class Stopper>
smt_status_t stopped(context_t* through, const std::function<smt_status_t()>& check,
                     std::chrono::milliseconds first = 20ms) {
  const Stopper stopper(through, first);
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

/// n unknowns over the reals and 2n rows over all of them, half of them equalities, with random
/// coefficients of 18 digits; a point of small integers meets every row, and the origin, where
/// the simplex starts, none. At 80 unknowns Z3 4.8.12 spends hours in one run of its simplex,
/// in which it reads no interrupt.
Terms dense_rows(int n, uint64_t seed, Terms& unknowns) {
  std::mt19937_64 random(seed);
  for (int j = 0; j < n; ++j) unknowns.push_back(real());
  std::vector<int64_t> point(n);
  for (int64_t& value : point) value = static_cast<int64_t>(random() % 2001) - 1000;
  constexpr uint64_t kLeast = 100'000'000'000'000'000;
  Terms rows;
  mpz_t at_point;
  mpz_init(at_point);
  for (int i = 0; i < 2 * n; ++i) {
    std::vector<int64_t> coefficients(n);
    mpz_set_ui(at_point, 0);
    for (int j = 0; j < n; ++j) {
      const auto magnitude = static_cast<int64_t>(kLeast + random() % (9 * kLeast));
      coefficients[j] = random() % 2 ? magnitude : -magnitude;
      mpz_t term;
      mpz_init_set_si(term, coefficients[j]);
      mpz_mul_si(term, term, point[j]);
      mpz_add(at_point, at_point, term);
      mpz_clear(term);
    }
    const bool is_equality = random() % 2;
    if (!is_equality) mpz_add_ui(at_point, at_point, random() % 1000);
    const term_t sum = norvi_poly_int64(n, coefficients.data(), unknowns.data());
    const term_t bound = norvi_mpz(at_point);
    rows.push_back(is_equality ? norvi_arith_eq_atom(sum, bound)
                               : norvi_arith_leq_atom(sum, bound));
  }
  mpz_clear(at_point);
  return rows;
}

/// Under an assumption on one of its unknowns, which holds at the point, the check goes straight to
/// Z3's incremental search, which begins within some tens of milliseconds; the stops come only
/// after a second, lest they end the check before the search begins. The check runs in a child
/// process, which quits as soon as the check returns: the search that the stop leaves behind would
/// keep an exiting process waiting for hours.
template <class Stopper>
void stop_one_long_run_of_the_simplex() {
  const auto check_then_quit = [] {
    Terms unknowns;
    context_t* ctx = dpllt(dense_rows(80, 1, unknowns));
    const term_t bounded = norvi_arith_leq_atom(unknowns[0], number(1000));
    const smt_status_t status = stopped<Stopper>(
        ctx, [&] { return check_assuming(ctx, {bounded}); }, 1s);
    std::_Exit(status == STATUS_INTERRUPTED ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(check_then_quit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// Small checks that each need a thread of the library's own: linear reals search apart, and a stop
/// reaches a search through the interrupting thread.
bool small_checks_answer() {
  const term_t x = real(), y = real(), n = integer();
  const Terms reals = {norvi_arith_geq_atom(norvi_add(x, y), number(1)),
                       norvi_arith_lt_atom(x, number(0))};
  const Terms integers = {norvi_arith_geq_atom(n, number(2)), norvi_arith_leq_atom(n, number(3))};
  Terms birds;
  const Terms endless = pigeons(norvi_int_type(), 30, birds);
  context_t* ctx = dpllt(endless);
  const smt_status_t stopped_status = stopped<ThreadStopper>(ctx, [&] { return check(ctx); });
  norvi_free_context(ctx);
  return check(reals) == STATUS_SAT && check(integers) == STATUS_SAT &&
         stopped_status == STATUS_INTERRUPTED;
}

/// A child of fork() has none of its parent's threads. After its parent has checked and stopped,
/// its checks answer, its stops stop, and it exits. The parent forks while its threads are idle: a
/// thread of its own that is inside Z3 or malloc at the fork may hold a lock there that the child
/// then waits on for ever.
void fork_after_checks() {
  ASSERT_TRUE(small_checks_answer());
  const pid_t child = fork();
  if (child == 0) std::exit(small_checks_answer() ? EXIT_SUCCESS : EXIT_FAILURE);
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
}

using EndlessSearches = LibraryTest;

TEST_F(EndlessSearches, LeaveAForkedChildThatChecksStopsAndExits) { fork_after_checks(); }

TEST_F(EndlessSearches, EndAtAStopFromASignalHandler) { stop_every_problem<SignalStopper>(); }

TEST_F(EndlessSearches, EndAtAStopFromAnotherThread) { stop_every_problem<ThreadStopper>(); }

TEST_F(EndlessSearches, OverLinearRealsEndAtAStopInTheMiddleOfTheSimplex) {
  stop_one_long_run_of_the_simplex<SignalStopper>();
  stop_one_long_run_of_the_simplex<ThreadStopper>();
}

TEST_F(EndlessSearches, WithInterpolationEndAtAStopThroughEitherContext) {
  stop_interpolation_through_each_side<SignalStopper>();
  stop_interpolation_through_each_side<ThreadStopper>();
}

}  // namespace
}  // namespace solving
