/*
 * Checks the types of terms before building and throws a Failure at the first term that does not
 * fit. The checks on spans go through those on single terms, and clash fills in both terms and
 * their types where neither alone is to blame.
 */
#include "terms/require.hpp"

#include "base/failure.hpp"

namespace norvi {
namespace {

Failure clash(error_code_t code, Term a, Term b) {
  return {.code = code,
          .term1 = a.handle(),
          .type1 = a.type().handle(),
          .term2 = b.handle(),
          .type2 = b.type().handle()};
}

}  // namespace

void require_bool(Term t) { require_subtype(t, bool_type); }

void require_bool(TermSpan terms) {
  for (Term t : terms) require_bool(t);
}

void require_arithmetic(Term t) {
  if (!t.type().is_arithmetic()) throw Failure{.code = ARITHTERM_REQUIRED, .term1 = t.handle()};
}

void require_bitvector(Term t) {
  if (!t.type().is_bitvector()) throw Failure{.code = BITVECTOR_REQUIRED, .term1 = t.handle()};
}

void require_same_width(Term a, Term b) {
  require_bitvector(a);
  // Equal types settle b as well, since a is known to be a bit-vector. Otherwise b is checked
  // first, so that a b of another type is reported as such and not as a clash of widths.
  if (a.type() == b.type()) return;
  require_bitvector(b);
  throw clash(INCOMPATIBLE_BVSIZES, a, b);
}

void require_same_width(TermSpan terms) {
  require_nonempty(terms.size());
  // The first term is also compared with itself, which checks a span of one.
  for (Term t : terms) require_same_width(terms[0], t);
}

void require_subtype(Term t, Type expected) {
  // Here type1 is the type expected, not the term's own as in clash.
  if (!is_subtype(t.type(), expected))
    throw Failure{.code = TYPE_MISMATCH, .term1 = t.handle(), .type1 = expected.handle()};
}

void require_nonempty(size_t count) {
  if (count == 0) throw Failure{.code = POS_INT_REQUIRED};
}

Type require_compatible(Term a, Term b) {
  const Type type = common_supertype(a.type(), b.type());
  if (type.is_null()) throw clash(INCOMPATIBLE_TYPES, a, b);
  return type;
}

}  // namespace norvi
