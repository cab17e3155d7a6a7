// Builders of Boolean terms. Like every builder, they check the types of their arguments, throw a
// Failure if those are wrong, and return a normal form.
#pragma once

#include "terms/term.hpp"

namespace norvi {

constexpr Term mk_bool(bool value) { return value ? true_term : false_term; }

Term mk_not(Term a);
Term mk_or(TermSpan args);
Term mk_and(TermSpan args);
Term mk_xor(TermSpan args);
Term mk_or(Term a, Term b);
Term mk_and(Term a, Term b);
/// The negation of an equality: an XOR_TERM has three children or more.
Term mk_xor(Term a, Term b);
Term mk_iff(Term a, Term b);
Term mk_implies(Term a, Term b);
Term mk_bool_ite(Term condition, Term then_term, Term else_term);

}  // namespace norvi
