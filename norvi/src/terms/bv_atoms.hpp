// Builders of bit-vector comparisons. The other orders are these, swapped or negated.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_bveq(Term a, Term b);
Term mk_bvge(Term a, Term b);
Term mk_bvsge(Term a, Term b);

}  // namespace norvi
