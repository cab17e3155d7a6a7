// Sorts to types. An array is a function from its indices.
#pragma once

#include <string>

#include "smt2/base.hpp"
#include "smt2/cont.hpp"

namespace Norvi2::SMT2 {

// The type that comes out is valid under either policy.
template <class Api>
struct TypeParser {
  static Cont::t<type_t> atom(const HStrings<type_t>& sorts, const std::string& name);
  static Cont::t<type_t> parse(const HStrings<type_t>& sorts, const Sexp& sort);
};

}  // namespace Norvi2::SMT2
