// A Z3 context that one solver has to itself.
//
// In Z3 4.8.12 a context that has searched a long chain of linear equations, such as an unrolled
// transition system, searches the next such chain many times slower: some tenfold at a thousand
// steps and thirtyfold at five thousand, and over the integers it may give up instead. Neither
// deleting its solvers nor keeping them alive changes that, and a new context is free of it. So
// a large linear problem is solved in a private context, which comes and goes with its solver, and
// so is every problem over linear reals, whose searches run apart (`search_apart.hpp`); a context
// that served only small problems is kept for the next solver. Formulas and assumptions are
// translated into it, and values out of it.
#pragma once

#include <atomic>
#include <memory>

#include "numbers/z3_runtime.hpp"

namespace norvi {

class PrivateContext {
 public:
  /// Each takes some 17 MiB, so only so many are open at once: nothing, if as many already are.
  /// Whatever holds an object of it holds the context too, since it must be freed first.
  static std::shared_ptr<const PrivateContext> make() {
    constexpr int kMostOpen = 8;
    if (open_ >= kMostOpen) return nullptr;
    return std::shared_ptr<const PrivateContext>(new PrivateContext());
  }

  PrivateContext(const PrivateContext&) = delete;
  PrivateContext& operator=(const PrivateContext&) = delete;
  ~PrivateContext();

  /// Once every object of it is gone, it may serve another solver: only one that searched a
  /// small problem, which leaves nothing that slows down the next.
  void pass_on() const { passes_on_ = true; }

  Z3_context get() const { return context_; }
  Z3ContextAst imported(Z3_ast ours) const {
    return {context_, Z3_translate(z3(), ours, context_)};
  }
  Z3Ast exported(Z3_ast theirs) const;

 private:
  PrivateContext();

  static inline std::atomic<int> open_ = 0;
  Z3_context context_;
  mutable bool passes_on_ = false;
};

/// Its context, or the process's where there is no private one.
inline Z3_context context_of(const PrivateContext* context) {
  return context ? context->get() : z3();
}

/// An expression of ours, as the context has it.
inline Z3ContextAst imported(const PrivateContext* context, Z3_ast ours) {
  return context ? context->imported(ours) : Z3ContextAst(z3(), ours);
}

/// A value that the context found, as ours.
inline Z3Ast exported(const PrivateContext* context, Z3_ast theirs) {
  if (!context) return theirs;
  const Z3ContextAst held(context->get(), theirs);
  return context->exported(held);
}

}  // namespace norvi
