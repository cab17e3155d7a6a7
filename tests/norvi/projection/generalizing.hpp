// The calls that fill a vector of terms, as functions that give one.
#pragma once

#include "solving.hpp"

namespace solving {

template <class Call>
Terms filled_by(Call call) {
  term_vector_t vector;
  norvi_init_term_vector(&vector);
  EXPECT_EQ(call(&vector), 0) << "error " << norvi_error_code();
  Terms result(vector.data, vector.data + vector.size);
  norvi_delete_term_vector(&vector);
  return result;
}

inline term_t all_of(const Terms& formulas) { return norvi_and(formulas.size(), formulas.data()); }

/// Each formula or its negation, whichever the model satisfies.
inline Terms made_true(model_t* model, Terms formulas) {
  for (term_t& formula : formulas)
    if (!holds(model, {formula})) formula = norvi_not(formula);
  return formulas;
}

/// Without it, a search among integers and reals together need not end.
inline term_t box_around(const Terms& unknowns) {
  Terms bounds;
  for (term_t x : unknowns)
    if (norvi_term_is_arithmetic(x))
      bounds.push_back(norvi_arith_leq_atom(norvi_abs(x), number(200)));
  return all_of(bounds);
}

/// With the model's values in place of these unknowns.
inline term_t at(model_t* model, const Terms& unknowns, term_t t) {
  Terms values;
  for (term_t x : unknowns) values.push_back(norvi_get_value_as_term(model, x));
  return norvi_subst_term(unknowns.size(), unknowns.data(), values.data(), t);
}

inline std::string text(term_t t) {
  char* printed = norvi_term_to_string(t, 100, 100, 0);
  std::string result = printed;
  norvi_free_string(printed);
  return result;
}

}  // namespace solving
