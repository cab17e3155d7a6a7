// A Z3 context that one solver has to itself.
//
// In Z3 4.8.12 a context that has searched a long chain of linear equations, such as an unrolled
// transition system, searches the next such chain many times slower: some tenfold at a thousand
// steps and thirtyfold at five thousand, and over the integers it may give up instead. Neither
// deleting its solvers nor keeping them alive changes that, and a new context is free of it. So
// a large linear problem is solved in an island, which comes and goes with its solver. Formulas
// and assumptions are translated into it, and values out of it.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "numbers/z3_runtime.hpp"

namespace norvi {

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

class Island {
 public:
  /// Each takes some 17 MiB, so only so many are open at once: nothing, if as many already are.
  static std::unique_ptr<Island> open() {
    constexpr int kMostOpen = 8;
    if (open_ >= kMostOpen) return nullptr;
    return std::unique_ptr<Island>(new Island());
  }

  Island(const Island&) = delete;
  Island& operator=(const Island&) = delete;
  /// Whatever it still holds must be gone by now.
  ~Island() {
    Z3_del_context(context_);
    --open_;
  }

  Z3_context context() const { return context_; }
  Z3HeldAst imported(Z3_ast ours) const { return {context_, Z3_translate(z3(), ours, context_)}; }
  Z3Ast exported(Z3_ast theirs) const { return Z3_translate(context_, theirs, z3()); }

 private:
  Island() : context_(new_z3_context()) { ++open_; }

  static inline std::atomic<int> open_ = 0;
  Z3_context context_;
};

}  // namespace norvi
