#include "engines/z3/expressions.hpp"

#include <climits>

namespace norvi {

/// A constant named by a number costs Z3 neither a string nor a place in its table of names, which
/// keeps every name it was ever given: fresh names were a tenth of the time of a script that checks
/// again and again. Z3 takes numbers up to the largest int; beyond, names are strings again.
Z3Ast fresh_constant(Z3_sort sort) {
  static int count = 0;
  if (count == INT_MAX) return Z3_mk_fresh_const(z3(), "k", sort);
  return Z3_mk_const(z3(), Z3_mk_int_symbol(z3(), count++), sort);
}

}  // namespace norvi
