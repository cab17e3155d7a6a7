// A caller may stop a check from a signal handler, such as a timer's, at any instant of the check:
// in its first microseconds, while formulas are still being lowered or bit-blasted, as well as
// while an engine searches. Such a stop must end that check with STATUS_INTERRUPTED, and must not
// reach the next one. The handler runs at one instant of this thread, so the phase that it reads
// tells whether the stop came during the call. Time only chooses the delays: nothing is asserted
// on it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "alarm.hpp"
#include "solving.hpp"

namespace solving {
namespace {

/// Where a stop came, as the handler saw it.
enum class Landing { None, BeforeTheCall, InTheCall, AfterTheCall };

const char* name_of(Landing landing) {
  constexpr const char* kNames[] = {"never", "before the call", "in the call", "after the call"};
  return kNames[static_cast<int>(landing)];
}

enum class Phase { Before, Calling, Returned };

std::atomic<context_t*> stopped = nullptr;
std::atomic<Phase> phase = Phase::Before;
std::atomic<Landing> landing = Landing::None;

/// Asks nothing of the library but the stop, which is all that a handler may do.
void stop_from_signal(int) {
  context_t* ctx = stopped;
  // Once the trial has disarmed its timer, a late signal has nothing to stop.
  if (!ctx || landing != Landing::None) return;
  const Phase now = phase;
  norvi_stop_search(ctx);
  landing = now == Phase::Calling    ? Landing::InTheCall
            : now == Phase::Returned ? Landing::AfterTheCall
                                     : Landing::BeforeTheCall;
}

/// Runs the check with a stop due after the delay, and tells where the stop came, if it did.
Landing stop_after(Alarm& alarm, std::chrono::nanoseconds delay, context_t* ctx,
                   const std::function<smt_status_t()>& check, smt_status_t& status) {
  landing = Landing::None;
  phase = Phase::Before;
  stopped = ctx;
  alarm.set(delay);
  phase = Phase::Calling;
  status = check();
  phase = Phase::Returned;
  alarm.disarm();
  stopped = nullptr;
  return landing;
}

/// A check whose answer is known by construction.
struct Check {
  smt_status_t expected;
  std::function<smt_status_t()> run;
  /// What a model of a satisfiable answer must satisfy.
  Terms formulas;
  /// Takes back what the check added to the context, once it has been asked twice.
  std::function<void()> undo = [] {};
};

enum class Method { Plain, Assuming, AgainstAModel };

/// A context and checks to ask of it in turn, each through the method of the problem.
class Problem {
 public:
  virtual ~Problem() = default;
  virtual Check next(std::mt19937& random) = 0;
  context_t* context() const { return ctx_; }

 protected:
  explicit Problem(Method method)
      : method_(method), ctx_(method == Method::AgainstAModel ? mcsat({}) : dpllt({})) {}

  /// Asks for the formula through the method: asserted in a level of its own, or assumed.
  Check through_method(term_t formula, smt_status_t expected, Terms formulas) {
    if (method_ != Method::Plain)
      return {expected, [this, formula] { return check_assuming(ctx_, {formula}); },
              std::move(formulas)};
    norvi_push(ctx_);
    add(ctx_, {formula});
    return {expected, [this] { return check(ctx_); }, std::move(formulas),
            [this] { norvi_pop(ctx_); }};
  }

  const Method method_;
  context_t* const ctx_;
};

/// x(0) >= 0 and x(i+1) = x(i) + d(i) with small positive steps, so that a bound on the last x
/// holds exactly when it is at least the sum of the steps. Long enough that lowering it takes a
/// while, which is where a stop used to go unheard.
class Chain final : public Problem {
 public:
  Chain(type_t type, Method method, std::mt19937& random) : Problem(method) {
    // Over the reals the steps are thirds, so that no bound is an integer by accident.
    denominator_ = type == norvi_real_type() ? 3 : 1;
    xs_.push_back(unknown(type));
    links_.push_back(norvi_arith_geq0_atom(xs_[0]));
    for (int i = 0; i < kLength; ++i) {
      const int32_t step = 1 + static_cast<int32_t>(random() % 9);
      sum_ += step;
      const term_t x = unknown(type);
      links_.push_back(norvi_eq(x, norvi_add(xs_.back(), number(step, denominator_))));
      xs_.push_back(x);
    }
    add(ctx_, links_);
    // Against a model the first x is held at a value, so the bound is part of the problem.
    if (method == Method::AgainstAModel) add(ctx_, {bound(kSlack)});
  }

  Check next(std::mt19937& random) override {
    if (method_ != Method::AgainstAModel) {
      const int32_t slack = static_cast<int32_t>(random() % 3) - 1;
      return through_method(bound(slack), slack >= 0 ? STATUS_SAT : STATUS_UNSAT,
                            links_ + Terms{bound(slack)});
    }
    const int32_t start = static_cast<int32_t>(random() % (kSlack + 3)) - 1;
    const term_t value = number(start, denominator_);
    model_t* model = model_of({xs_[0]}, {value});
    return {start >= 0 && start <= kSlack ? STATUS_SAT : STATUS_UNSAT,
            [this, model] { return check_against(ctx_, model, {xs_[0]}); },
            links_ + Terms{bound(kSlack), norvi_eq(xs_[0], value)}};
  }

 private:
  static constexpr int kLength = 600;
  static constexpr int32_t kSlack = 2;

  term_t bound(int32_t slack) const {
    return norvi_arith_leq_atom(xs_.back(), number(sum_ + slack, denominator_));
  }

  uint32_t denominator_ = 1;
  int32_t sum_ = 0;
  Terms xs_, links_;
};

bool is_prime(uint32_t n) {
  if (n < 2) return false;
  for (uint32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

uint32_t prime_of(uint32_t bits, std::mt19937& random) {
  for (;;)
    if (const uint32_t n = (random() % (1u << bits)) | (1u << (bits - 1)); is_prime(n)) return n;
}

/// x * y = c over 48 bits with 2 <= x, y < 2^k, which no product overflows: satisfiable when c is
/// the product of two k-bit primes, and not when c is a prime. Each check brings a product of its
/// own, behind a guard where it is assumed or held at a value, so that it is new to the search.
class Products final : public Problem {
 public:
  explicit Products(Method method) : Problem(method) {}

  Check next(std::mt19937& random) override {
    const bool is_sat = random() % 2 == 0;
    const uint64_t c = is_sat ? uint64_t{prime_of(kBits, random)} * prime_of(kBits, random)
                              : prime_of(2 * kBits - 1, random);
    const type_t type = norvi_bv_type(kWidth);
    const term_t x = unknown(type), y = unknown(type);
    const term_t two = norvi_bvconst_uint64(kWidth, 2);
    const term_t limit = norvi_bvconst_uint64(kWidth, uint64_t{1} << kBits);
    const Terms conjuncts{norvi_bvge_atom(x, two), norvi_bvge_atom(y, two),
                          norvi_bvlt_atom(x, limit), norvi_bvlt_atom(y, limit),
                          norvi_bveq_atom(norvi_bvmul(x, y), norvi_bvconst_uint64(kWidth, c))};
    const term_t product = norvi_and(conjuncts.size(), conjuncts.data());
    const smt_status_t expected = is_sat ? STATUS_SAT : STATUS_UNSAT;
    if (method_ == Method::Plain) return through_method(product, expected, {product});
    const term_t guard = boolean();
    add(ctx_, {norvi_implies(guard, product)});
    if (method_ == Method::Assuming) return through_method(guard, expected, {product});
    model_t* model = model_of({guard}, {norvi_true()});
    return {
        expected, [this, model, guard] { return check_against(ctx_, model, {guard}); }, {product}};
  }

 private:
  static constexpr uint32_t kWidth = 48;
  static constexpr uint32_t kBits = 11;
};

struct Case {
  std::string name;
  std::function<std::unique_ptr<Problem>(std::mt19937&)> make;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  const std::pair<Method, const char*> methods[] = {
      {Method::Plain, "plain"}, {Method::Assuming, "assuming"}, {Method::AgainstAModel, "model"}};
  for (const auto& [method, name] : methods) {
    for (type_t type : {norvi_int_type(), norvi_real_type()})
      all.push_back({std::string(type == norvi_int_type() ? "integer" : "real") + " chain, " + name,
                     [type, method](std::mt19937& random) {
                       return std::make_unique<Chain>(type, method, random);
                     }});
    all.push_back({std::string("bit-vector product, ") + name,
                   [method](std::mt19937&) { return std::make_unique<Products>(method); }});
  }
  return all;
}

using Clock = std::chrono::steady_clock;

/// The check's answer, and the model's agreement with it.
bool is_right(context_t* ctx, const Check& check, smt_status_t status) {
  return status == check.expected && (status != STATUS_SAT || holds(model_of(ctx), check.formulas));
}

/// One in four delays is of microseconds, to reach the very start of a check; the others fall
/// within the longest time that an unstopped check of the kind has taken.
std::chrono::nanoseconds delay_within(Clock::duration longest, std::mt19937& random) {
  if (random() % 4 == 0) return std::chrono::microseconds(1 + random() % 20);
  const auto span = std::chrono::duration_cast<std::chrono::nanoseconds>(longest).count();
  return std::chrono::nanoseconds(1 + random() % static_cast<uint64_t>(std::max<int64_t>(span, 2)));
}

/// Runs the check without a stop, and keeps the longest time that one of the kind took.
smt_status_t unstopped(const Check& check, Clock::duration& longest) {
  const Clock::time_point start = Clock::now();
  const smt_status_t status = check.run();
  longest = std::max(longest, Clock::now() - start);
  return status;
}

/// Asks the next check of the problem with a stop due after a delay, judges what it answers and
/// then what the same check answers without a stop, and tells where the stop came.
smt_status_t stopped_check(Alarm& alarm, Problem& problem, Clock::duration& longest,
                           std::mt19937& random) {
  const Check check = problem.next(random);
  const std::chrono::nanoseconds delay = delay_within(longest, random);
  smt_status_t status = STATUS_ERROR;
  const Landing stop = stop_after(alarm, delay, problem.context(), check.run, status);
  SCOPED_TRACE(testing::Message() << "a stop due after " << delay.count() << " ns came "
                                  << name_of(stop));
  // A stop in the call ends it, unless it came in the instants before the library was entered or
  // after it was left, which the handler cannot tell from the call.
  if (stop != Landing::InTheCall || status != STATUS_INTERRUPTED) {
    EXPECT_TRUE(is_right(problem.context(), check, status)) << status;
  }
  EXPECT_TRUE(is_right(problem.context(), check, unstopped(check, longest)))
      << "the same check without a stop";
  check.undo();
  return status;
}

using StopsFromASignal = LibraryTest;

TEST_F(StopsFromASignal, EndTheCheckTheyComeInAndNoOther) {
  constexpr int kTrials = 4;
  std::mt19937 random(7);
  Alarm alarm(stop_from_signal);
  int trials = 0, interrupted = 0;
  for (const Case& kind : cases())
    for (const bool is_later : {false, true}) {
      SCOPED_TRACE(kind.name + (is_later ? ", a later check" : ", a first check"));
      std::unique_ptr<Problem> problem = kind.make(random);
      Clock::duration longest{};
      // A first check to time, and to make the next ones later checks.
      const Check first = problem->next(random);
      EXPECT_TRUE(is_right(problem->context(), first, unstopped(first, longest)));
      first.undo();
      for (int trial = 0; trial < kTrials; ++trial, ++trials) {
        if (!is_later) problem = kind.make(random);
        interrupted += stopped_check(alarm, *problem, longest, random) == STATUS_INTERRUPTED;
      }
    }
  // Otherwise the test would pass however stops were handled.
  EXPECT_GE(interrupted, trials / 3) << "of " << trials << " stops";
}

}  // namespace
}  // namespace solving
