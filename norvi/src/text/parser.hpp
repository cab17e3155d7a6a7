// Reads what the printer writes.
//
// A binder's symbol keeps its meaning if it already is a variable of that type, and otherwise
// names a new one. A `let` defines abbreviations of terms or types, each in sight of those before
// it; a binder in its body binds their variables too.
#pragma once

#include <string_view>

#include "terms/term.hpp"

namespace norvi {

/// A Failure from these carries a line and a column, counted from 1.
Term parse_term(std::string_view text);
Type parse_type(std::string_view text);

}  // namespace norvi
