// A fresh library for each test, and a few unknowns to build on.
#pragma once

#include <gtest/gtest.h>
#include <norvi.h>

#include <cstdint>
#include <string>

/// The call returns its failure value and sets this code.
#define EXPECT_FAILS(call, failure, code)         \
  do {                                            \
    norvi_clear_error();                          \
    EXPECT_EQ(call, failure);                     \
    EXPECT_EQ(norvi_error_code(), code) << #call; \
  } while (false)

// Hands the term back, so that a term can be made and named within one expression.
inline term_t named(const char* name, term_t t) {
  norvi_set_term_name(t, name);
  return t;
}

inline term_t declare(const char* name, type_t type) {
  return named(name, norvi_new_uninterpreted_term(type));
}

// A parse error is recorded but does not stop the test, so the caller goes on with NULL_TERM. The
// message is cut because some tests parse very long printed terms.
inline term_t parse(const std::string& text) {
  const term_t t = norvi_parse_term(text.c_str());
  EXPECT_NE(t, NULL_TERM) << "error " << norvi_error_code() << " in " << text.substr(0, 2000);
  return t;
}

// Takes ownership: the text is copied first and then released through the library, so the argument
// must not be used afterwards. Null is replaced because a std::string cannot be built from it.
inline std::string take(char* text) {
  const std::string copy = text ? text : "(null)";
  norvi_free_string(text);
  return copy;
}

// The unlimited default height keeps the text whole, which parsing it back requires; a small
// height cuts it short.
inline std::string show(term_t t, uint32_t width = 80, uint32_t height = UINT32_MAX) {
  return take(norvi_term_to_string(t, width, height, 0));
}

struct FreshLibrary : testing::Test {
  FreshLibrary() { norvi_init(); }
  ~FreshLibrary() override { norvi_exit(); }
};

// The base constructor runs first and members follow in declaration order, so the library is up
// before the types are fetched, and the types exist before declare uses them. Keep that order when
// adding members. The model is not freed here; norvi_exit in the base destructor discards it.
struct Library : FreshLibrary {
  const type_t boolean = norvi_bool_type(), integer = norvi_int_type(), real = norvi_real_type();
  const type_t byte = norvi_bv_type(8);
  const term_t p = declare("p", boolean), q = declare("q", boolean);
  const term_t i = declare("i", integer), j = declare("j", integer);
  const term_t x = declare("x", real);
  const term_t u = declare("u", byte), v = declare("v", byte);
  const term_t f = declare("f", norvi_function_type1(integer, integer));
  model_t* const model = norvi_new_model();
};
