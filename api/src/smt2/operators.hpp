// The vocabulary of terms: how many operands each keyword takes, and what it builds from them.
#pragma once

#include <cstdint>
#include <string_view>

#include "smt2/base.hpp"

namespace Norvi2::SMT2 {

struct Operator {
  enum class Trait {
    none,
    // Relates neighbours, so it makes no sense without an operand.
    chainable,
    // Gives the same term if an operand with the same operator is replaced by its own operands.
    flat,
  };

  size_t min_operands;
  size_t max_operands;
  term_t (*build)(const Terms& operands);
  Trait trait = Trait::none;
};

// (_ name indices...), which takes one operand.
struct IndexedOperator {
  size_t indices;
  term_t (*build)(term_t operand, Sexps indices);
};

template <class Api>
struct Operators {
  // These two give null for a name that is no keyword.
  static const Operator* find(std::string_view name);
  static const IndexedOperator* find_indexed(std::string_view name);
  // The first operand applied to the others.
  static const Operator& application() { return *find("select"); }
};

}  // namespace Norvi2::SMT2
