// From a model to the terms and formulas that explain it: supports, implicants and projections.
#include "api/objects.hpp"
#include "models/implicant.hpp"
#include "projection/projection.hpp"
#include "terms/require.hpp"

using namespace norvi;

namespace {

// Converts the formulas and insists that they are Boolean, for both implicants and generalization.
// The rest of the file builds on such checked terms: each entry point computes its whole result
// from them and the model, and fills the caller's vector last.
Terms checked_formulas(uint32_t n, const term_t handles[]) {
  Terms formulas = terms(n, handles);
  require_bool(formulas);
  return formulas;
}

Terms checked_unknowns(uint32_t n, const term_t handles[]) {
  Terms unknowns = terms(n, handles);
  // The first term of another kind ends the loop and is named in the failure. An empty array
  // passes and eliminates nothing.
  for (Term t : unknowns)
    if (t.kind() != NORVI_UNINTERPRETED_TERM)
      throw Failure{.code = MDL_UNINT_REQUIRED, .term1 = t.handle()};
  return unknowns;
}

// The return type is deduced from the returns, so substitute_values and project must keep the same
// signature.
auto generalizer(norvi_gen_mode_t mode) {
  switch (mode) {
    case NORVI_GEN_BY_SUBST: return substitute_values;
    case NORVI_GEN_BY_PROJ:
    case NORVI_GEN_DEFAULT: return project;
  }
  // A C caller can pass a number that matches no case, so this is reached despite the switch over
  // the enumeration.
  throw Failure{.code = MDL_GEN_FAILED, .badval = mode};
}

}  // namespace

int32_t norvi_model_term_support(model_t* model, term_t t, term_vector_t* result) {
  return norvi_model_term_array_support(model, 1, &t, result);
}

int32_t norvi_model_term_array_support(model_t* model, uint32_t n, const term_t handles[],
                                       term_vector_t* result) {
  return guard_call([&] {
    Evaluator evaluator(live(model).model);
    // The support is complete before fill is called, so a failure in computing it leaves the
    // result untouched.
    fill(result, support(terms(n, handles), evaluator));
  });
}

int32_t norvi_implicant_for_formula(model_t* model, term_t formula, term_vector_t* literals) {
  return norvi_implicant_for_formulas(model, 1, &formula, literals);
}

int32_t norvi_implicant_for_formulas(model_t* model, uint32_t n, const term_t formulas[],
                                     term_vector_t* literals) {
  return guard_call([&] {
    Evaluator evaluator(live(model).model);
    fill(literals, implicant(checked_formulas(n, formulas), evaluator));
  });
}

int32_t norvi_generalize_model(model_t* model, term_t formula, uint32_t n,
                               const term_t eliminated[], norvi_gen_mode_t mode,
                               term_vector_t* result) {
  return norvi_generalize_model_array(model, 1, &formula, n, eliminated, mode, result);
}

int32_t norvi_generalize_model_array(model_t* model, uint32_t n, const term_t formulas[],
                                     uint32_t m, const term_t eliminated[], norvi_gen_mode_t mode,
                                     term_vector_t* result) {
  return guard_call([&] {
    const Terms checked = checked_formulas(n, formulas);
    // The function expression is evaluated before its arguments, so a bad mode is reported ahead
    // of a bad unknown. Bad formulas come before both, as they are checked on the line above.
    fill(result, generalizer(mode)(checked, live(model).model, checked_unknowns(m, eliminated)));
  });
}
