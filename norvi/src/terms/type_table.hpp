// What the rest of this layer needs of the table of types.
#pragma once

#include <vector>

#include "terms/term.hpp"
#include "terms/type.hpp"

namespace norvi::type_table {

/// What an unknown of this type brings into a term.
Features features(Type type);

bool is_live(Type type);
uint32_t size();

/// Frees every type that the roots do not reach, except Bool, Int and Real.
void keep_only(std::vector<Type> roots);
void reset();

}  // namespace norvi::type_table
