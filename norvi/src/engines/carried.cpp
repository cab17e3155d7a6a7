/*
 * Splits formulas into top-level conjuncts and compares two sets of them.
 */
#include "engines/carried.hpp"

#include <algorithm>
#include <ranges>

namespace norvi {

Terms conjuncts_of(Term formula) {
  Terms conjuncts;
  Terms pending{formula};
  while (!pending.empty()) {
    const Term conjunct = pending.back();
    pending.pop_back();
    if (conjunct.is_negated() && conjunct.positive().kind() == NORVI_OR_TERM) {
      // Reversed because the stack pops from its back: !(a or b) pushes !b, then !a, and yields !a
      // first.
      for (Term disjunct : conjunct.positive().children() | std::views::reverse)
        pending.push_back(!disjunct);
    } else {
      conjuncts.push_back(conjunct);
    }
  }
  return conjuncts;
}

bool repeats(const TermSet& last, const TermSet& conjuncts) {
  const auto shared = std::ranges::count_if(conjuncts.members(),
                                            [&](Term conjunct) { return last.contains(conjunct); });
  // Two shared of four pass, two of five do not; without the first test an empty set would pass.
  return shared > 0 && 2 * static_cast<size_t>(shared) >= conjuncts.size();
}

}  // namespace norvi
