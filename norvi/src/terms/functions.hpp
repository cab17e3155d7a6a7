// Builders of applications, updates and the terms that bind variables.
#pragma once

#include "terms/term.hpp"

namespace norvi {

/// Reduces the application of a lambda.
Term mk_application(Term f, TermSpan args);
Term mk_update(Term f, TermSpan args, Term value);

Term mk_forall(TermSpan variables, Term body);
Term mk_exists(TermSpan variables, Term body);
Term mk_lambda(TermSpan variables, Term body);

inline bool is_binder(Term t) {
  return t.kind() == NORVI_FORALL_TERM || t.kind() == NORVI_LAMBDA_TERM;
}
inline TermSpan bound_variables(Term binder) { return binder.children().first(binder.arity() - 1); }

}  // namespace norvi
