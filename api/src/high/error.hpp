// Reading the library's report of its last failure.
#pragma once

#include "low/low.hpp"

namespace Norvi2::High {

// Copies the library's last failure into a record of plain values, so that later library calls
// cannot change what the caller holds. Codes are converted by the same read in code and report.
struct error_report {
  Int badval;
  error_code code;
  Int column;
  Int line;
  term_t term1;
  term_t term2;
  type_t type1;
  type_t type2;
};

namespace Error {

inline error_code code() { return Low::Conv::error_code::read(norvi_error_code()); }

inline error_report report() {
  const error_report_t& r = *norvi_error_report();
  const error_code code = Low::Conv::error_code::read(r.code);
  // Filled by position, so this order must follow the fields of error_report.
  return {r.badval, code, r.column, r.line, r.term1, r.term2, r.type1, r.type2};
}

inline constexpr auto clear_error = norvi_clear_error;

}  // namespace Error

constexpr bool status_is_not_error(smt_status status) { return status != STATUS_ERROR; }

}  // namespace Norvi2::High
