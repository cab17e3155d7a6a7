#include "engines/z3/portfolio.hpp"

namespace norvi {
namespace {

Method core() { return {}; }

/// Over polynomials the newer arithmetic hands what its linearization leaves to nlsat, and takes
/// nlsat's refutations, wrong ones too, as its own; without that it refutes only what it proves.
Method nonlinear_core() { return {.switches = {{"arith.nl.nra", false}}}; }

/// The core with its older arithmetic, which fails on other problems than the newer one does.
Method older_core() { return {.numbers = {{"arith.solver", 2}}}; }

/// Z3 4.8.12 reads neither its budget nor a stop inside a run of the simplex, so a budget would
/// only cut the core's incremental state short, and never its time.
Method unbounded(Method method) {
  method.share = Z3Solver::kUnlimited;
  return method;
}

/// On linear integers the older arithmetic does best, and better still if it decides atoms false
/// rather than as it did last time.
Method integer_core() { return {.numbers = {{"arith.solver", 2}, {"phase_selection", 0}}}; }

Method on_conjunctions(Method method) {
  method.wants_conjunction = true;
  return method;
}

/// Solving equations for their unknowns first shrinks a problem that is read at once, such as an
/// unrolled transition system, some tenfold. The incremental core keeps every unknown, and on a
/// few steps with a choice at each it splits cases without end where this answers at once.
Method eliminating(Method method) {
  method.tactics = {"solve-eqs", "smt"};
  method.simplifies = true;
  return method;
}

/// In Z3 4.8.12 this can learn a wrong lemma where a resultant vanishes, so its refutations wait
/// for our audit.
Method nlsat() { return {.tactics = {"qfnra-nlsat"}, .is_doubted = true}; }

/// The order of the variables decides between milliseconds and hours.
Method shuffled_nlsat(unsigned seed) {
  Method method = nlsat();
  method.numbers = {{"seed", seed}};
  method.switches = {{"shuffle_vars", true}};
  return method;
}

}  // namespace

Portfolio portfolio_for(Features features) {
  // On a dense conjunction the simplex can run for seconds, while nlsat decides it in
  // milliseconds. Over linear polynomials every resultant is linear again, and so is every sample
  // of our audit, which then costs little. A run of the simplex heeds no stop, so every search is
  // private, and a stop leaves it behind.
  if (!(features & (kNonLinear | kIntegers)))
    return {.methods = {on_conjunctions(nlsat()), unbounded(core()), unbounded(older_core()),
                        on_conjunctions(shuffled_nlsat(1)), unbounded(eliminating(core()))},
            .first_budget = 300'000,
            .is_private = true};
  // Solving the equations before the newer arithmetic answers random unrolled systems of 6 to 20
  // steps sooner than before the older one. It comes after both incremental cores, which answer
  // nearly every check within their first turns: before the newer one, it would take over from it
  // on long chains under assumptions, at more cost a check.
  if (!(features & kNonLinear))
    return {.methods = {integer_core(), core(), eliminating(core())}, .first_budget = 300'000};
  if (features & (kFunctions | kTuples | kSorts | kBitVectors))
    return {{nonlinear_core(), older_core()}, 100'000};
  if (features & kIntegers) return {{nonlinear_core(), older_core(), nlsat()}, 50'000};
  // Z3's own order of the variables is a far better bet than a random one.
  Method favourite = nlsat();
  favourite.share = 10;
  // The newer core is left out: on hard polynomials it overruns any budget.
  return {{favourite, shuffled_nlsat(1), older_core(), shuffled_nlsat(2)}, 50'000};
}

}  // namespace norvi
