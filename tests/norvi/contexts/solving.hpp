// The C calls that the tests of contexts make, in a form that takes and gives vectors. The fixture
// resets the library, which frees every context and model that a test made.
#pragma once

#include <gtest/gtest.h>
#include <norvi.h>

#include <vector>

namespace solving {

using Terms = std::vector<term_t>;

// Terms, types and contexts belong to one test: they must be made after this constructor has run,
// and not kept in statics, since the next test starts from a new library state.
class LibraryTest : public testing::Test {
 protected:
  LibraryTest() { norvi_init(); }
  ~LibraryTest() override { norvi_exit(); }
};

inline term_t unknown(type_t type) { return norvi_new_uninterpreted_term(type); }
inline term_t boolean() { return unknown(norvi_bool_type()); }
inline term_t integer() { return unknown(norvi_int_type()); }
inline term_t real() { return unknown(norvi_real_type()); }
inline term_t number(int32_t num, uint32_t den = 1) { return norvi_rational32(num, den); }

// A failed ASSERT returns from this function alone, so the caller goes on with the test already
// marked as failed.
inline void add(context_t* ctx, const Terms& formulas) {
  ASSERT_EQ(norvi_assert_formulas(ctx, formulas.size(), formulas.data()), 0) << norvi_error_code();
}

// The configuration is needed only to create the context, so it is freed here, and the caller gets
// the context alone.
inline context_t* context_with(const char* name, const char* value, const Terms& formulas = {}) {
  ctx_config_t* config = norvi_new_config();
  EXPECT_EQ(norvi_set_config(config, name, value), 0);
  context_t* ctx = norvi_new_context(config);
  norvi_free_config(config);
  add(ctx, formulas);
  return ctx;
}

inline context_t* dpllt(const Terms& formulas) {
  return context_with("solver-type", "dpllt", formulas);
}

inline context_t* mcsat(const Terms& formulas) {
  return context_with("solver-type", "mcsat", formulas);
}

inline smt_status_t check(context_t* ctx) { return norvi_check_context(ctx, nullptr); }

// Checks the formulas without a context of the caller's, which makes it an independent judge of
// answers from a long-lived one. The array comes before its size here, unlike in the calls around
// it.
inline smt_status_t check(const Terms& formulas, model_t** model = nullptr) {
  return norvi_check_formulas(formulas.data(), formulas.size(), nullptr, model, nullptr);
}

inline smt_status_t check_assuming(context_t* ctx, const Terms& assumptions) {
  return norvi_check_context_with_assumptions(ctx, nullptr, assumptions.size(), assumptions.data());
}

// Only the unknowns in the support are held at their values in the model; the search may choose
// the others.
inline smt_status_t check_against(context_t* ctx, model_t* model, const Terms& support) {
  return norvi_check_context_with_model(ctx, nullptr, model, support.size(), support.data());
}

inline model_t* model_of(context_t* ctx) { return norvi_get_model(ctx, 1); }

// Values are matched to unknowns by position, and only the number of unknowns is passed, so there
// must be at least as many values.
inline model_t* model_of(const Terms& unknowns, const Terms& values) {
  return norvi_model_from_map(unknowns.size(), unknowns.data(), values.data());
}

// A negative result is an error, not a truth value: it fails the test and counts as not holding.
inline bool holds(model_t* model, const Terms& formulas) {
  const int32_t truth = norvi_formulas_true_in_model(model, formulas.size(), formulas.data());
  EXPECT_GE(truth, 0) << norvi_error_code();
  return truth == 1;
}

inline Terms core_of(context_t* ctx) {
  term_vector_t vector;
  norvi_init_term_vector(&vector);
  EXPECT_EQ(norvi_get_unsat_core(ctx, &vector), 0);
  // The terms are copied out before the vector that owns the array is deleted.
  Terms core(vector.data, vector.data + vector.size);
  norvi_delete_term_vector(&vector);
  return core;
}

/// Whether the model gives the arithmetic term an integer value.
inline bool is_integral(model_t* model, term_t x) {
  int64_t num = 0;
  uint64_t den = 0;
  return norvi_get_rational64_value(model, x, &num, &den) == 0 && den == 1;
}

// Takes the left side by value, so neither operand changes. Terms is a standard vector, so the
// operator is found only by code inside this namespace.
inline Terms operator+(Terms a, const Terms& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// Renaming an unknown changes a term exactly if the term mentions it.
inline bool mentions_any(term_t t, const Terms& unknowns) {
  Terms fresh;
  for (term_t x : unknowns) fresh.push_back(unknown(norvi_type_of_term(x)));
  return norvi_subst_term(unknowns.size(), unknowns.data(), fresh.data(), t) != t;
}

}  // namespace solving
