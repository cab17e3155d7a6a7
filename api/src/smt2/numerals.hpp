// The counts, widths and indices of a script. None is ever wrapped around to fit.
#pragma once

#include <cstdint>
#include <string_view>

#include "format/sexp.hpp"

namespace Norvi2::SMT2 {

// Decimal digits alone, and the same after an optional minus sign.
bool is_natural(std::string_view text);
bool is_integer(std::string_view text);

// Throws std::invalid_argument for anything but an integer of 64 bits, which is never quoted: |1|
// is a symbol.
int64_t parse_integer(const Format::Sexp& atom);
// Likewise, but an integer outside 0 to `max` raises Norvi_SMT2_exception.
uint32_t parse_index(const Format::Sexp& atom, uint32_t max = UINT32_MAX);

}  // namespace Norvi2::SMT2
