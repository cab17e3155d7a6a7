// The values of terms in a model. A solver asks above all for those of uninterpreted terms, which
// are read off the model with no evaluator.
#include <algorithm>
#include <optional>

#include "api/algebraic.hpp"
#include "api/numbers.hpp"
#include "api/objects.hpp"
#include "models/evaluator.hpp"
#include "terms/require.hpp"

using namespace norvi;

namespace {

// Gives the value of a term as a constant term, under one model. Uninterpreted terms are looked up
// in the model itself, and the evaluator is built when the first term of another kind turns up,
// then kept for the rest of an array. The typed getters further down take the other route, through
// value_of, because they need a Value and not a term.
class Constants {
 public:
  explicit Constants(model_t* model) : model_(live(model).model) {}

  Term operator()(Term t) {
    const Term constant = t.kind() == NORVI_UNINTERPRETED_TERM ? model_.constant(t) : evaluate(t);
    // Both routes can end in the null term, so one test serves for both, and the failure names the
    // term that was asked for.
    if (constant.is_null()) throw Failure{.code = EVAL_CONVERSION_FAILED, .term1 = t.handle()};
    return constant;
  }

  bool holds(Term formula) {
    require_bool(formula);
    // The sign is taken off before the evaluation and put back on the result. For the negation of
    // p, with p false in the model, p gives false_term, negated_if turns that into true_term, and
    // the formula holds. A negated uninterpreted term can thus still be looked up directly.
    return (*this)(formula.positive()).negated_if(formula.is_negated()) == true_term;
  }

 private:
  Term evaluate(Term t) {
    if (!evaluator_) evaluator_.emplace(model_);
    return (*evaluator_)(t).to_term();
  }

  // Refers into the model object and copies nothing, so a Constants must not outlive the model.
  // Here each one lives within a single call.
  const Model& model_;
  std::optional<Evaluator> evaluator_;
};

Value value_of(model_t* model, term_t t, void (*require_type)(Term)) {
  // The type is tested before the evaluator is built, so a term of the wrong type costs no
  // evaluation.
  require_type(term(t));
  return Evaluator(live(model).model)(Term(t));
}

Real real_value(model_t* model, term_t t) { return value_of(model, t, require_arithmetic).real(); }

Rational rational_value(model_t* model, term_t t) {
  const Real value = real_value(model, t);
  // Irrational values, such as the square root of 2, stop here. The double and algebraic getters
  // call real_value instead and so accept them.
  if (!value.is_rational()) throw Failure{.code = EVAL_CONVERSION_FAILED, .term1 = t};
  return value.rational();
}

void require_scalar(Term t) {
  if (t.type().kind() != TypeKind::Scalar && t.type().kind() != TypeKind::Uninterpreted)
    throw Failure{.code = SCALAR_TERM_REQUIRED, .term1 = t.handle()};
}

}  // namespace

int32_t norvi_get_bool_value(model_t* model, term_t t, int32_t* value) {
  return guard_call([&] { deref(value) = Constants(model).holds(term(t)); });
}
int32_t norvi_get_int32_value(model_t* model, term_t t, int32_t* value) {
  // A value of 7/2 gives EVAL_OVERFLOW as well, since store_integer has one code for fractions and
  // for numbers out of range.
  return guard_call([&] { store_integer(rational_value(model, t), value, EVAL_OVERFLOW); });
}
int32_t norvi_get_int64_value(model_t* model, term_t t, int64_t* value) {
  return guard_call([&] { store_integer(rational_value(model, t), value, EVAL_OVERFLOW); });
}
int32_t norvi_get_rational32_value(model_t* model, term_t t, int32_t* num, uint32_t* den) {
  return guard_call([&] { store_fraction(rational_value(model, t), num, den, EVAL_OVERFLOW); });
}
int32_t norvi_get_rational64_value(model_t* model, term_t t, int64_t* num, uint64_t* den) {
  return guard_call([&] { store_fraction(rational_value(model, t), num, den, EVAL_OVERFLOW); });
}
int32_t norvi_get_double_value(model_t* model, term_t t, double* value) {
  return guard_call([&] { deref(value) = real_value(model, t).to_double(); });
}
int32_t norvi_get_mpz_value(model_t* model, term_t t, mpz_t value) {
  return guard_call([&] { store_integer(rational_value(model, t), value, EVAL_OVERFLOW); });
}
int32_t norvi_get_mpq_value(model_t* model, term_t t, mpq_t value) {
  return guard_call([&] { store(rational_value(model, t), value); });
}
int32_t norvi_get_algebraic_number_value(model_t* model, term_t t, lp_algebraic_number_t* value) {
  return guard_call([&] { store(real_value(model, t), value); });
}
int32_t norvi_get_bv_value(model_t* model, term_t t, int32_t bits[]) {
  // The caller passes no length: bits must have an entry for each bit of the value.
  return guard_call([&] { store(value_of(model, t, require_bitvector).bitvector(), bits); });
}
int32_t norvi_get_scalar_value(model_t* model, term_t t, int32_t* index) {
  return guard_call([&] { deref(index) = value_of(model, t, require_scalar).scalar().index; });
}

int32_t norvi_formula_true_in_model(model_t* model, term_t formula) {
  // An error gives -1, which C takes for true, so callers must compare with 1 or test for -1
  // first.
  return guard<int32_t>(-1, [&] { return Constants(model).holds(term(formula)); });
}

int32_t norvi_formulas_true_in_model(model_t* model, uint32_t n, const term_t handles[]) {
  return guard<int32_t>(-1, [&] {
    Constants constants(model);
    const Terms formulas = terms(n, handles);
    require_bool(formulas);
    // Stops at the first false formula, so later ones are type checked but not evaluated. With n =
    // 0 the answer is 1.
    return std::ranges::all_of(formulas, [&](Term formula) { return constants.holds(formula); });
  });
}

term_t norvi_get_value_as_term(model_t* model, term_t t) {
  return guard_handle([&] { return Constants(model)(term(t)); });
}

int32_t norvi_term_array_value(model_t* model, uint32_t n, const term_t handles[],
                               term_t values[]) {
  return guard_call([&] {
    Constants constants(model);
    Terms results = terms(n, handles);
    for (Term& t : results) t = constants(t);
    // The caller's array is written only after every term has its constant, so a failure midway
    // leaves it as it was.
    std::ranges::transform(results, array_of(n, values).begin(), &Term::handle);
  });
}
