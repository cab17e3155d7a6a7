// The ways in which SMT-LIB extends a binary operator to a list of operands.
#pragma once

#include <numeric>
#include <stdexcept>

#include "smt2/base.hpp"
#include "smt2/failure.hpp"

namespace Norvi2::SMT2 {

inline void require_operands(size_t count, size_t least) {
  if (count < least) throw std::invalid_argument("too few operands");
}

term_t fold_left(const auto& f, const Terms& terms) {
  require_operands(terms.size(), 1);
  return std::accumulate(terms.begin() + 1, terms.end(), terms.front(),
                         [&](term_t left, term_t right) { return accepted_term(f(left, right)); });
}

term_t fold_right(const auto& f, const Terms& terms) {
  require_operands(terms.size(), 2);
  return std::accumulate(terms.rbegin() + 1, terms.rend(), terms.back(),
                         [&](term_t right, term_t left) { return accepted_term(f(left, right)); });
}

// f of each pair of neighbours, the last pair first.
Terms relate_neighbours(const auto& f, const Terms& terms) {
  require_operands(terms.size(), 1);
  Terms relations(terms.size() - 1);
  for (size_t i = 0; i < relations.size(); ++i) {
    relations.rbegin()[i] = accepted_term(f(terms[i], terms[i + 1]));
  }
  return relations;
}

}  // namespace Norvi2::SMT2
