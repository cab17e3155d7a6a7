// Constants from their digits, in the syntax that the public header gives.
#pragma once

#include <string_view>

#include "terms/term.hpp"

namespace norvi {

Rational parse_rational(std::string_view text);
Rational parse_float(std::string_view text);
Term parse_bvbin(std::string_view digits);
Term parse_bvhex(std::string_view digits);

}  // namespace norvi
