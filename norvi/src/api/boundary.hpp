// The C boundary. Every exported function runs its body through `guard`, so that no exception
// escapes and the error report is set in one place.
#pragma once

#include <norvi.h>

#include <span>
#include <type_traits>
#include <vector>

#include "base/failure.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Sets the error report from the exception being handled.
void report_current_exception() noexcept;

/// The body's result, or `on_failure` if it throws.
template <class Result, class Body>
Result guard(Result on_failure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    report_current_exception();
    return on_failure;
  }
}

/// For a body that gives a term or a type.
template <class Body>
int32_t guard_handle(Body body) noexcept {
  return guard<int32_t>(-1, [&] { return body().handle(); });
}

/// For a body that gives nothing: 0, or -1 if it throws.
template <class Body>
int32_t guard_call(Body body) noexcept {
  return guard<int32_t>(-1, [&] {
    body();
    return 0;
  });
}

/// What a pointer argument points to. Fails on a null pointer.
template <class T>
T& deref(T* pointer) {
  if (!pointer) throw Failure{.code = INTERNAL_EXCEPTION};
  return *pointer;
}

template <class T>
std::span<T> array_of(size_t n, T* elements) {
  return n == 0 ? std::span<T>() : std::span<T>(&deref(elements), n);
}

inline const char* text_of(const char* text) { return &deref(text); }

inline Term term(term_t handle) { return Term::checked(handle); }
inline Type type(type_t handle) { return Type::checked(handle); }
Terms terms(uint32_t n, const term_t handles[]);
std::vector<Type> types(uint32_t n, const type_t handles[]);

void fill(term_vector_t* vector, TermSpan terms);
void fill(type_vector_t* vector, std::span<const Type> types);
void fill(qval_vector_t* vector, std::span<const qval_t> nodes);

}  // namespace norvi
