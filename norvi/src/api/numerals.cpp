// Constants from their digits.
#include "text/numerals.hpp"

#include "api/boundary.hpp"
#include "terms/arithmetic.hpp"

using namespace norvi;

// Reads the text and builds the constant within guard_handle, so a failure in either becomes an
// error result.
term_t norvi_parse_rational(const char* text) {
  return guard_handle([&] { return mk_number(parse_rational(text_of(text))); });
}
term_t norvi_parse_float(const char* text) {
  return guard_handle([&] { return mk_number(parse_float(text_of(text))); });
}
term_t norvi_parse_bvbin(const char* digits) {
  // parse_bvbin and parse_bvhex give the term directly, so mk_number is not needed.
  return guard_handle([&] { return parse_bvbin(text_of(digits)); });
}
term_t norvi_parse_bvhex(const char* digits) {
  return guard_handle([&] { return parse_bvhex(text_of(digits)); });
}
