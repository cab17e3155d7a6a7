// Brown's rule of thumb, low degrees first, except that a variable with an equation costs only as
// much as the degree of that equation.
#include "projection/nonlinear/order.hpp"

#include <algorithm>
#include <tuple>

namespace norvi::nonlinear {
namespace {

using Cost = std::tuple<long, bool, long, long>;

std::optional<Cost> cost_of(Variable x, const Invariants& invariants, Need at_least) {
  long highest = 0;
  long sum = 0;
  std::optional<long> equation;
  for (const auto& [p, need] : invariants.all()) {
    const long degree = p.degree(x);
    if (degree < 1 || !includes(need, at_least)) continue;
    highest = std::max(highest, degree);
    sum += degree * p.total_degree();
    if (invariants.sample().sign(p) == 0) equation = std::min(equation.value_or(degree), degree);
  }
  if (highest == 0) return std::nullopt;
  return Cost{equation.value_or(highest), !equation, highest, sum};
}

}  // namespace

std::optional<Variable> next_variable(std::span<const Variable> candidates,
                                      const Invariants& invariants, Need at_least) {
  std::optional<Variable> best;
  std::optional<Cost> lowest;
  for (Variable x : candidates) {
    const std::optional<Cost> cost = cost_of(x, invariants, at_least);
    if (!cost || (lowest && *lowest <= *cost)) continue;
    best = x;
    lowest = cost;
  }
  return best;
}

}  // namespace norvi::nonlinear
