// A storm of stops from a signal handler, every few tens of microseconds, over thousands of short
// checks of every kind, each in contexts made and freed for it, so that objects come and go while
// stops land. The process must neither hang nor crash, every check that answers must answer
// right, and a stop of any context but one that the call checks, live, freed or null, must change
// nothing. Each answer is known by construction, and what backs it is checked again by a check of
// its own.
#include <atomic>
#include <chrono>
#include <functional>
#include <random>

#include "alarm.hpp"
#include "solving.hpp"

namespace solving {
namespace {

using namespace std::chrono_literals;

/// Formulas whose last one decides the answer, and that answer.
struct Problem {
  Terms formulas;
  smt_status_t expected;
};

smt_status_t sat_if(bool is_sat) { return is_sat ? STATUS_SAT : STATUS_UNSAT; }

/// 3x + 2y = 7 and y > -5 has x in {1, 3, 5}.
Problem integers(std::mt19937& random) {
  const int32_t k = static_cast<int32_t>(random() % 8);
  const term_t x = integer(), y = integer();
  const term_t sum = norvi_add(norvi_mul(number(3), x), norvi_mul(number(2), y));
  return {{norvi_arith_eq_atom(sum, number(7)), norvi_arith_gt_atom(y, number(-5)),
           norvi_arith_gt_atom(x, number(k))},
          sat_if(k <= 4)};
}

/// x + y is at most 3 where x <= 2 and y <= 1.
Problem reals(std::mt19937& random) {
  const int32_t k = static_cast<int32_t>(random() % 10);
  const term_t x = real(), y = real();
  return {{norvi_arith_leq_atom(x, number(2)), norvi_arith_leq_atom(y, number(1)),
           norvi_arith_leq_atom(norvi_sub(x, y), number(1)),
           norvi_arith_geq_atom(norvi_add(x, y), number(k, 2))},
          sat_if(k <= 6)};
}

/// r = x + 1/2 for an integer x, in an open interval of tenths.
Problem mixed(std::mt19937& random) {
  const int32_t low = static_cast<int32_t>(random() % 40), high = low + 3 + random() % 10;
  bool is_sat = false;
  for (int32_t tens = 0; tens <= 60; tens += 10) is_sat |= low - 5 < tens && tens < high - 5;
  const term_t x = integer(), r = real();
  return {{norvi_arith_eq_atom(r, norvi_add(x, number(1, 2))),
           norvi_arith_gt_atom(r, number(low, 10)), norvi_arith_lt_atom(r, number(high, 10))},
          sat_if(is_sat)};
}

/// x² = -k with x > 0.
Problem polynomial(std::mt19937& random) {
  const int32_t k = static_cast<int32_t>(random() % 7) - 3;
  const term_t x = real();
  return {{norvi_arith_gt_atom(x, number(0)), norvi_arith_eq_atom(norvi_square(x), number(-k))},
          sat_if(k < 0)};
}

bool is_prime(uint32_t n) {
  for (uint32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return n >= 2;
}

uint32_t prime_below(uint32_t limit, std::mt19937& random) {
  for (;;)
    if (const uint32_t n = random() % limit; is_prime(n)) return n;
}

/// x · y = c over 16 bits with 2 <= x, y < 256, where no product overflows.
Problem bit_vectors(std::mt19937& random) {
  const bool is_sat = random() % 2 == 0;
  const uint32_t c =
      is_sat ? prime_below(256, random) * prime_below(256, random) : prime_below(65536, random);
  const type_t type = norvi_bv_type(16);
  const term_t x = unknown(type), y = unknown(type);
  const term_t two = norvi_bvconst_uint32(16, 2), limit = norvi_bvconst_uint32(16, 256);
  return {
      {norvi_bvge_atom(x, two), norvi_bvge_atom(y, two), norvi_bvlt_atom(x, limit),
       norvi_bvlt_atom(y, limit), norvi_bveq_atom(norvi_bvmul(x, y), norvi_bvconst_uint32(16, c))},
      sat_if(is_sat)};
}

/// n pigeons in h holes, as Booleans; the last formula says that no two share a hole.
Problem booleans(std::mt19937& random) {
  const int n = 3 + static_cast<int>(random() % 2), holes = n - static_cast<int>(random() % 2);
  std::vector<Terms> in(n);
  Problem problem{{}, sat_if(holes >= n)};
  for (Terms& pigeon : in) {
    for (int hole = 0; hole < holes; ++hole) pigeon.push_back(boolean());
    problem.formulas.push_back(norvi_or(pigeon.size(), pigeon.data()));
  }
  Terms apart;
  for (int hole = 0; hole < holes; ++hole)
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        apart.push_back(norvi_not(norvi_and2(in[i][hole], in[j][hole])));
  problem.formulas.push_back(norvi_and(apart.size(), apart.data()));
  return problem;
}

using Kind = Problem (*)(std::mt19937&);
constexpr Kind kKinds[] = {integers, reals, mixed, polynomial, bit_vectors, booleans};

enum class Way { Plain, Assuming, AgainstAModel, Interpolating };
constexpr Way kWays[] = {Way::Plain, Way::Assuming, Way::AgainstAModel, Way::Interpolating};

std::atomic<context_t*> target = nullptr;

void stop_target(int) { norvi_stop_search(target); }

bool is_unsat(const Terms& formulas) { return check(formulas) == STATUS_UNSAT; }

Terms but_last(const Terms& formulas) { return {formulas.begin(), formulas.end() - 1}; }

/// Whom the storm stops while a check runs.
enum class Target { Checked, OtherSide, LiveStranger, FreedStranger, Nobody };

class Storm {
 public:
  Storm() : alarm_(stop_target), stranger_(dpllt({})), freed_(dpllt({})) {
    norvi_free_context(freed_);
  }
  ~Storm() {
    alarm_.disarm();
    target = nullptr;
  }
  Storm(const Storm&) = delete;
  Storm& operator=(const Storm&) = delete;

  /// One check of the problem in the way, under a storm of the period. Tells whether it answered.
  bool check_one(const Problem& problem, Way way, Target whom, std::chrono::microseconds period) {
    alarm_.set(period, period);
    const bool answered = way == Way::Interpolating ? interpolate(problem, whom)
                                                    : check_in_context(problem, way, whom);
    alarm_.disarm();
    return answered;
  }

 private:
  context_t* stranger(Target whom) const {
    return whom == Target::LiveStranger ? stranger_ : freed_;
  }

  /// Runs the check with the storm on the chosen context, and judges its status.
  smt_status_t stormed(context_t* first, context_t* second, Target whom, smt_status_t expected,
                       const std::function<smt_status_t()>& run) {
    context_t* const stopped = whom == Target::Checked     ? first
                               : whom == Target::OtherSide ? second
                               : whom == Target::Nobody    ? nullptr
                                                           : stranger(whom);
    target = stopped;
    const smt_status_t status = run();
    target = nullptr;
    // A freed context's address may have been given to one of these.
    const bool may_stop = stopped && (stopped == first || stopped == second);
    if (status != STATUS_INTERRUPTED || !may_stop) {
      EXPECT_EQ(status, expected);
    }
    return status;
  }

  bool check_in_context(const Problem& problem, Way way, Target whom) {
    const Terms& formulas = problem.formulas;
    const term_t guard = boolean();
    context_t* ctx = way == Way::AgainstAModel ? mcsat({}) : dpllt({});
    model_t* held = nullptr;
    smt_status_t status = STATUS_ERROR;
    if (way == Way::Plain) {
      add(ctx, formulas);
      status = stormed(ctx, nullptr, whom, problem.expected, [&] { return check(ctx); });
    } else if (way == Way::Assuming) {
      add(ctx, but_last(formulas));
      status = stormed(ctx, nullptr, whom, problem.expected,
                       [&] { return check_assuming(ctx, {formulas.back()}); });
      if (status == STATUS_UNSAT) {
        EXPECT_TRUE(is_unsat(but_last(formulas) + core_of(ctx)));
      }
    } else {
      add(ctx, but_last(formulas));
      add(ctx, {norvi_implies(guard, formulas.back())});
      held = model_of({guard}, {norvi_true()});
      status = stormed(ctx, nullptr, whom, problem.expected,
                       [&] { return check_against(ctx, held, {guard}); });
    }
    if (status == STATUS_SAT) {
      model_t* model = model_of(ctx);
      EXPECT_TRUE(holds(model, formulas));
      norvi_free_model(model);
    }
    norvi_free_model(held);
    norvi_free_context(ctx);
    return status != STATUS_INTERRUPTED;
  }

  bool interpolate(const Problem& problem, Target whom) {
    const Terms first = but_last(problem.formulas), second{problem.formulas.back()};
    interpolation_context_t pair{mcsat(first), mcsat(second), NULL_TERM, nullptr};
    const smt_status_t status = stormed(pair.ctx_A, pair.ctx_B, whom, problem.expected, [&] {
      return norvi_check_context_with_interpolation(&pair, nullptr, 1);
    });
    if (status == STATUS_SAT) {
      EXPECT_TRUE(holds(pair.model, problem.formulas));
    } else {
      EXPECT_EQ(pair.model, nullptr);
    }
    if (status == STATUS_UNSAT) {
      EXPECT_TRUE(is_unsat(first + Terms{norvi_not(pair.interpolant)}));
      EXPECT_TRUE(is_unsat(second + Terms{pair.interpolant}));
    }
    norvi_free_model(pair.model);
    norvi_free_context(pair.ctx_A);
    norvi_free_context(pair.ctx_B);
    return status != STATUS_INTERRUPTED;
  }

  Alarm alarm_;
  context_t* const stranger_;
  context_t* const freed_;
};

using StormsOfStops = LibraryTest;

TEST_F(StormsOfStops, NeitherHangNorCrashNorChangeAnAnswer) {
  constexpr int kChecks = 2000;
  constexpr std::chrono::microseconds kPeriods[] = {20us, 40us, 100us, 300us};
  std::mt19937 random(11);
  Storm storm;
  int answered = 0, stopped = 0;
  for (int i = 0; i < kChecks; ++i) {
    const size_t kind_index = random() % std::size(kKinds);
    const Kind kind = kKinds[kind_index];
    const Way way = kWays[random() % std::size(kWays)];
    const auto whom = static_cast<Target>(random() % 5);
    const Problem problem = kind(random);
    SCOPED_TRACE(testing::Message()
                 << "check " << i << ", kind " << kind_index << ", way " << static_cast<int>(way)
                 << ", target " << static_cast<int>(whom));
    (storm.check_one(problem, way, whom, kPeriods[random() % std::size(kPeriods)]) ? answered
                                                                                   : stopped)++;
    if (testing::Test::HasFailure()) break;
  }
  // Otherwise the storm would have missed the checks, or stopped them all.
  EXPECT_GE(stopped, kChecks / 10);
  EXPECT_GE(answered, kChecks / 2);
}

}  // namespace
}  // namespace solving
