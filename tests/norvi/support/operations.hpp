// The library's constructors over Booleans, numbers and bit-vectors, each beside what SMT-LIB says
// it means. Nothing here simplifies anything or shares code with the library.
#pragma once

#include <gmpxx.h>
#include <norvi.h>

#include <functional>
#include <vector>

namespace reference {

using Q = mpq_class;
using Z = mpz_class;
using Handles = std::vector<term_t>;

/// Booleans are 0 and 1, and bit-vectors unsigned.
struct Operands {
  std::vector<Q> values;
  uint32_t width;
  uint32_t index;
};

struct Operation {
  /// A bit-vector result is yet to be reduced.
  using Meaning = Q (*)(const Operands&);

  Operation(term_t (*unary)(term_t), Meaning meaning);
  Operation(term_t (*binary)(term_t, term_t), Meaning meaning);
  Operation(term_t (*ternary)(term_t, term_t, term_t), Meaning meaning);
  Operation(term_t (*nary)(uint32_t, const term_t*), Meaning meaning);
  Operation(term_t (*indexed)(term_t, uint32_t), Meaning meaning);

  size_t arity;  ///< 0 for any
  std::function<term_t(const Handles&, uint32_t index)> build;
  Meaning meaning;
};

using Operations = std::vector<Operation>;

extern const Operations connectives;
/// From integers to an integer, and from reals to a real.
extern const Operations ring_operations;
extern const Operations real_operations;
extern const Operations roundings;
extern const Operations arithmetic_atoms;
/// Operands and result have one width, and an index is at most that.
extern const Operations word_operations;
extern const Operations word_reductions;
extern const Operations word_atoms;

Z two_to(uint32_t exponent);
Z wrapped(const Z& value, uint32_t width);
Z as_signed(const Z& value, uint32_t width);

}  // namespace reference
