// The one exception of the library. The C boundary turns it into the error report.
#pragma once

#include <norvi.h>

#include <cstdint>

namespace norvi {

/// Thrown as in `throw Failure{.code = TYPE_MISMATCH, .term1 = t.handle()}`.
struct Failure {
  error_code_t code = NO_ERROR;
  uint32_t line = 0;
  uint32_t column = 0;
  term_t term1 = NULL_TERM;
  type_t type1 = NULL_TYPE;
  term_t term2 = NULL_TERM;
  type_t type2 = NULL_TYPE;
  int64_t badval = 0;
};

}  // namespace norvi
