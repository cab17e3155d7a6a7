#include "engines/z3/expressions.hpp"

namespace norvi {

/// A constant named by a number costs Z3 neither a string nor a place in its table of names, which
/// keeps every name it was ever given: fresh names were a tenth of the time of a script that checks
/// again and again. Z3 takes numbers below 2^30 only; beyond, names are strings again.
Z3Ast fresh_constant(Z3_sort sort) {
  constexpr int kMostNumbers = 1 << 30;
  static int count = 0;
  if (count == kMostNumbers) return Z3_mk_fresh_const(z3(), "fresh", sort);
  return Z3_mk_const(z3(), Z3_mk_int_symbol(z3(), count++), sort);
}

}  // namespace norvi
