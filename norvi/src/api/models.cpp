// Making models by hand.
#include <algorithm>

#include "api/algebraic.hpp"
#include "api/numbers.hpp"
#include "api/objects.hpp"
#include "terms/require.hpp"

using namespace norvi;

namespace {

// Hands t back if the model can still take a value for it: t must be uninterpreted, not of
// function type and not yet defined. Every setter and norvi_model_from_map pass through this test,
// so a value once set is never replaced; a second attempt gives MDL_DUPLICATE_VAR, even with the
// same value.
Term unassigned(const Model& model, Term t) {
  if (t.kind() != NORVI_UNINTERPRETED_TERM)
    throw Failure{.code = MDL_UNINT_REQUIRED, .term1 = t.handle()};
  if (t.type().kind() == TypeKind::Function)
    throw Failure{.code = MDL_FTYPE_NOT_ALLOWED, .term1 = t.handle(), .type1 = t.type().handle()};
  if (model.defines(t)) throw Failure{.code = MDL_DUPLICATE_VAR, .term1 = t.handle()};
  return t;
}

void assign(Model& model, Term t, Term constant) {
  unassigned(model, t);
  // A term that is_constant turns down is still accepted if Value::of_constant can make a value of
  // it.
  if (!constant.is_constant() && !Value::of_constant(constant))
    throw Failure{.code = MDL_CONSTANT_REQUIRED, .term1 = constant.handle()};
  // The constant may have a narrower type than the term: 3 suits a real term, but 1/2 does not
  // suit an integer one.
  require_subtype(constant, t.type());
  model.set(t, constant);
}

/// `make` gives the value, once the term is known to be free for one.
template <class Make>
int32_t set(model_t* handle, term_t t, Make make) {
  return guard_call([&] {
    Model& model = live(handle).model;
    // Has to come before make, because bits_for reads the type of t inside it.
    const Term unknown = unassigned(model, term(t));
    const Value value = make();
    // Values other than algebraic numbers become constant terms and get their type check in
    // assign. An algebraic number is stored as a Value, so its type is checked here by hand.
    if (value.tag() != QVAL_ALGEBRAIC) return assign(model, unknown, value.to_term());
    if (!unknown.type().is_real())
      throw Failure{.code = TYPE_MISMATCH, .term1 = t, .type1 = real_type.handle()};
    model.set(unknown, value);
  });
}

BitVector bits_for(term_t t, const Integer& value) {
  require_bitvector(Term(t));
  return {Term(t).width(), value};
}

}  // namespace

// With n = 0 the loop does not run, so the null arrays are not read.
model_t* norvi_new_model() { return norvi_model_from_map(0, nullptr, nullptr); }
void norvi_free_model(model_t* model) { discard(model); }

model_t* norvi_model_from_map(uint32_t n, const term_t handles[], const term_t values[]) {
  return guard<model_t*>(nullptr, [&] {
    std::vector<std::pair<Term, Term>> entries;
    for (uint32_t i = 0; i < n; ++i)
      entries.emplace_back(term(array_of(n, handles)[i]), term(array_of(n, values)[i]));
    // A model grows fastest in this order.
    std::ranges::sort(entries);
    // Filled as a local and made an object only at the end, so a bad entry discards the whole
    // model and gives null.
    Model model;
    for (const auto& [t, constant] : entries) assign(model, t, constant);
    return new_object<model_t>(std::move(model));
  });
}

int32_t norvi_model_set_bool(model_t* model, term_t t, int32_t value) {
  return set(model, t, [&] { return Value(value != 0); });
}
int32_t norvi_model_set_int32(model_t* model, term_t t, int32_t value) {
  // Whole numbers go in as fractions over 1.
  return norvi_model_set_rational64(model, t, value, 1);
}
int32_t norvi_model_set_int64(model_t* model, term_t t, int64_t value) {
  return norvi_model_set_rational64(model, t, value, 1);
}
int32_t norvi_model_set_rational32(model_t* model, term_t t, int32_t num, uint32_t den) {
  return norvi_model_set_rational64(model, t, num, den);
}
int32_t norvi_model_set_rational64(model_t* model, term_t t, int64_t num, uint64_t den) {
  return set(model, t, [&] { return ratio(num, den); });
}
int32_t norvi_model_set_mpz(model_t* model, term_t t, const mpz_t value) {
  return set(model, t, [&] { return Rational(integer_of(value)); });
}
int32_t norvi_model_set_mpq(model_t* model, term_t t, const mpq_t value) {
  return set(model, t, [&] { return rational_of(value); });
}
int32_t norvi_model_set_algebraic_number(model_t* model, term_t t,
                                         const lp_algebraic_number_t* value) {
  return set(model, t, [&] { return real_of(deref(value)); });
}

int32_t norvi_model_set_bv_int32(model_t* model, term_t t, int32_t value) {
  // Widening keeps the sign, so -1 stays -1 in a term of 40 bits. The unsigned form keeps
  // 4294967295 instead, though the 32 bits are the same.
  return norvi_model_set_bv_int64(model, t, value);
}
int32_t norvi_model_set_bv_int64(model_t* model, term_t t, int64_t value) {
  return set(model, t, [&] { return bits_for(t, value); });
}
int32_t norvi_model_set_bv_uint32(model_t* model, term_t t, uint32_t value) {
  return norvi_model_set_bv_uint64(model, t, value);
}
int32_t norvi_model_set_bv_uint64(model_t* model, term_t t, uint64_t value) {
  return set(model, t, [&] { return bits_for(t, value); });
}
int32_t norvi_model_set_bv_mpz(model_t* model, term_t t, const mpz_t value) {
  return set(model, t, [&] { return bits_for(t, integer_of(value)); });
}
int32_t norvi_model_set_bv_from_array(model_t* model, term_t t, uint32_t width,
                                      const int32_t bits[]) {
  // The width is the caller's and not taken from t, so a mismatch comes out in the type check of
  // assign.
  return set(model, t, [&] { return bitvector_of(width, bits); });
}

void norvi_model_collect_defined_terms(model_t* model, term_vector_t* result) {
  // The status is dropped, as the function returns nothing.
  guard_call([&] { fill(result, live(model).model.defined_terms()); });
}
