// How SMT-LIB writes a name. A simple symbol stands as it is, unless it is a reserved word or
// looks to our reader like a signed number; every other name goes between bars, where anything may
// stand but a bar or a backslash. So a name with one of those two in it cannot be written at all.
#pragma once

#include <string_view>

namespace Format {

// Whether the name reads back as itself only between bars: |0|, |a b|, |let|, |#b1|, |-5|.
bool needs_bars(std::string_view name);
bool can_be_written(std::string_view name);
// The reserved words of SMT-LIB 2.6, such as let, _ and the command names.
bool is_reserved(std::string_view word);

}  // namespace Format
