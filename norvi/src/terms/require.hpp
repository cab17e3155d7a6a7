// The type checks that builders share. Each throws the Failure that names the offending term.
#pragma once

#include "terms/term.hpp"

namespace norvi {

void require_bool(Term t);
void require_bool(TermSpan terms);
void require_arithmetic(Term t);
void require_bitvector(Term t);
void require_same_width(Term a, Term b);
/// At least one bit-vector, and all of one width.
void require_same_width(TermSpan terms);
void require_subtype(Term t, Type expected);
void require_nonempty(size_t count);
/// Returns the least type that holds both terms.
Type require_compatible(Term a, Term b);

}  // namespace norvi
