// The fresh constants that side conditions define.
#pragma once

#include "ic/vocabulary.hpp"

namespace qe::IC {

term_t new_witness(type_t type);
bool mentions_witness(term_t t);

}  // namespace qe::IC
