#include "engines/z3/private_context.hpp"

namespace norvi {
namespace {

/// In the process's context, if it is one of the numbers' or Booleans'.
Z3_sort simple_sort(Z3_context context, Z3_sort sort) {
  switch (Z3_get_sort_kind(context, sort)) {
    case Z3_BOOL_SORT: return Z3_mk_bool_sort(z3());
    case Z3_INT_SORT: return Z3_mk_int_sort(z3());
    case Z3_REAL_SORT: return Z3_mk_real_sort(z3());
    case Z3_BV_SORT: return Z3_mk_bv_sort(z3(), Z3_get_bv_sort_size(context, sort));
    default: return nullptr;
  }
}

}  // namespace

/// Nearly every value that comes back is a rational number or a truth value, which are rebuilt at
/// a fraction of what a translation costs. Truth values and irrational numbers are numerals
/// too.
Z3Ast PrivateContext::exported(Z3_ast theirs) const {
  if (!theirs) return {};
  const Z3_sort sort = simple_sort(context_, Z3_get_sort(context_, theirs));
  if (sort == Z3_mk_bool_sort(z3())) {
    const Z3_lbool truth = Z3_get_bool_value(context_, theirs);
    if (truth != Z3_L_UNDEF) return truth == Z3_L_TRUE ? Z3_mk_true(z3()) : Z3_mk_false(z3());
  } else if (sort && Z3_is_numeral_ast(context_, theirs) &&
             !Z3_is_algebraic_number(context_, theirs)) {
    return Z3_mk_numeral(z3(), Z3_get_numeral_string(context_, theirs), sort);
  }
  return Z3_translate(context_, theirs, z3());
}

}  // namespace norvi
