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

/// A counted reference to an object of the process's context, on which it frees it. Z3 keeps a new
/// object alive only until the next call, so wrap it at once.
template <class Pointer, void (*retain)(Z3_context, Pointer), void (*release)(Z3_context, Pointer)>
class Z3ProcessRef {
 public:
  Z3ProcessRef() = default;
  Z3ProcessRef(Pointer pointer) : pointer_(pointer) {
    if (pointer_) retain(z3(), pointer_);
  }
  Z3ProcessRef(const Z3ProcessRef& other) : Z3ProcessRef(other.pointer_) {}
  Z3ProcessRef(Z3ProcessRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Z3ProcessRef& operator=(Z3ProcessRef other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Z3ProcessRef() {
    if (pointer_) release(z3(), pointer_);
  }

  operator Pointer() const { return pointer_; }

 private:
  Pointer pointer_ = nullptr;
};

/// A counted reference to an object of the context that it names, on which it frees it: the
/// process's or a private one.
template <class Pointer, void (*retain)(Z3_context, Pointer), void (*release)(Z3_context, Pointer)>
class Z3ContextRef {
 public:
  Z3ContextRef() = default;
  Z3ContextRef(Z3_context context, Pointer pointer) : context_(context), pointer_(pointer) {
    if (pointer_) retain(context_, pointer_);
  }
  Z3ContextRef(Z3ContextRef&& other) noexcept
      : context_(other.context_), pointer_(std::exchange(other.pointer_, nullptr)) {}
  Z3ContextRef& operator=(Z3ContextRef&& other) noexcept {
    std::swap(context_, other.context_);
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Z3ContextRef() {
    if (pointer_) release(context_, pointer_);
  }

  operator Pointer() const { return pointer_; }

 private:
  Z3_context context_ = nullptr;
  Pointer pointer_ = nullptr;
};

using Z3ContextAst = Z3ContextRef<Z3_ast, Z3_inc_ref, Z3_dec_ref>;

using Z3Ast = Z3ProcessRef<Z3_ast, Z3_inc_ref, Z3_dec_ref>;
using Z3AstVector = Z3ProcessRef<Z3_ast_vector, Z3_ast_vector_inc_ref, Z3_ast_vector_dec_ref>;

Z3Ast z3_numeral(const Rational& value, Z3_sort sort);

/// The value of an integer, rational or bit-vector numeral.
Rational rational_of(Z3_ast numeral);

}  // namespace norvi
