#include "smt2/cont.hpp"

namespace Norvi2::SMT2::Cont::detail {

// Left to itself, a long chain of binds would be released by recursion.
Step::~Step() {
  while (first.use_count() == 1) first = std::exchange(first->first, nullptr);
}

std::any run(Step::Ptr step) {
  std::vector<Step::Ptr> waiting;
  for (;;) {
    for (; step->first; step = step->first) waiting.push_back(step);
    if (waiting.empty()) return step->value;
    step = waiting.back()->then(step->value);
    waiting.pop_back();
  }
}

}  // namespace Norvi2::SMT2::Cont::detail
