// Cutting out of a side the first child that holds the variable, so that a table can be asked about
// the top operator alone.
#pragma once

#include <optional>

#include "ic/vocabulary.hpp"

namespace qe::IC {

struct Hole {
  /// The side, with `witness` where `child` was.
  ExtTerm::t side;
  term_t witness;
  ExtTerm::t child;
};

/// Nothing if the variable occurs only in runs of unrelated bits.
std::optional<Hole> cut_hole(term_t var, ExtTerm::t side);

}  // namespace qe::IC
