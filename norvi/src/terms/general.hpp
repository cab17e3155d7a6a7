// Builders of the terms that exist at every type.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_scalar(Type type, int64_t index);
Term new_uninterpreted(Type type);
Term new_variable(Type type);

Term mk_ite(Term condition, Term then_term, Term else_term);
Term mk_eq(Term a, Term b);
Term mk_distinct(TermSpan args);

Term mk_tuple(TermSpan components);
/// Components are counted from 0 here.
Term mk_select(Term tuple, uint32_t position);
Term mk_tuple_update(Term tuple, uint32_t position, Term value);

}  // namespace norvi
