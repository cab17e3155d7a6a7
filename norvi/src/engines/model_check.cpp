/*
 * One evaluator, built on the model, serves the formulas first and then the assumptions, which are
 * compared by value; the first mismatch ends the work with false.
 */
#include "engines/model_check.hpp"

#include <algorithm>

#include "models/evaluator.hpp"

namespace norvi {

bool satisfies(const Model& model, TermSpan formulas, std::span<const Assumption> assumptions,
               const StopFlag& stop) {
  Evaluator evaluator(model);
  return std::ranges::all_of(formulas, [&](Term t) { return !stop && evaluator.holds(t); }) &&
         std::ranges::all_of(assumptions, [&](const Assumption& assumption) {
           return evaluator(assumption.term) == assumption.value;
         });
}

}  // namespace norvi
