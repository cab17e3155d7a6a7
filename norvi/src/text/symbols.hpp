// How names are written. What has no name is written by its handle, as t!12 or tau!5, and a name
// that would read as anything else goes between bars.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terms/term.hpp"

namespace norvi {

/// Only a function can stand where an operator would, so only its name can clash with one.
std::string spell_name(const std::string& name, bool is_function);

std::string spell_handle(Term t);
std::string spell_handle(Type type);
std::string abbreviation(size_t number);

/// What a symbol without bars means whatever the names are, or the null handle.
Term reserved_term(std::string_view symbol);
Type reserved_type(std::string_view symbol);

}  // namespace norvi
