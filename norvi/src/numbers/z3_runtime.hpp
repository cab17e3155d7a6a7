// The process's one Z3 context, and ownership of what lives in it or in another. Making the context
// takes tens of milliseconds, so it waits for its first use.
#pragma once

#include <z3.h>

#include <utility>

#include "numbers/rational.hpp"

namespace norvi {

/// An error inside any call on this context is thrown as a Failure.
Z3_context z3();

/// Another context, set up as that one is, which the caller deletes.
Z3_context new_z3_context();

/// A counted reference. Z3 keeps a new object alive only until the next call, so wrap it at once.
template <class Pointer, void (*retain)(Z3_context, Pointer), void (*release)(Z3_context, Pointer)>
class Z3Ref {
 public:
  Z3Ref() = default;
  Z3Ref(Pointer pointer) : pointer_(pointer) {
    if (pointer_) retain(z3(), pointer_);
  }
  Z3Ref(const Z3Ref& other) : Z3Ref(other.pointer_) {}
  Z3Ref(Z3Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Z3Ref& operator=(Z3Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Z3Ref() {
    if (pointer_) release(z3(), pointer_);
  }

  operator Pointer() const { return pointer_; }

 private:
  Pointer pointer_ = nullptr;
};

/// A counted reference to an object of a given context.
template <class Pointer, void (*retain)(Z3_context, Pointer), void (*release)(Z3_context, Pointer)>
class Z3Held {
 public:
  Z3Held() = default;
  Z3Held(Z3_context context, Pointer pointer) : context_(context), pointer_(pointer) {
    if (pointer_) retain(context_, pointer_);
  }
  Z3Held(Z3Held&& other) noexcept
      : context_(other.context_), pointer_(std::exchange(other.pointer_, nullptr)) {}
  Z3Held& operator=(Z3Held&& other) noexcept {
    std::swap(context_, other.context_);
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Z3Held() {
    if (pointer_) release(context_, pointer_);
  }

  operator Pointer() const { return pointer_; }

 private:
  Z3_context context_ = nullptr;
  Pointer pointer_ = nullptr;
};

using Z3HeldAst = Z3Held<Z3_ast, Z3_inc_ref, Z3_dec_ref>;

using Z3Ast = Z3Ref<Z3_ast, Z3_inc_ref, Z3_dec_ref>;
using Z3AstVector = Z3Ref<Z3_ast_vector, Z3_ast_vector_inc_ref, Z3_ast_vector_dec_ref>;

Z3Ast z3_numeral(const Rational& value, Z3_sort sort);

/// The value of an integer, rational or bit-vector numeral.
Rational rational_of(Z3_ast numeral);

}  // namespace norvi
