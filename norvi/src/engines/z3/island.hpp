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

#include "numbers/z3_runtime.hpp"

namespace norvi {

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

/// Its context, or the process's where there is no island.
inline Z3_context context_of(const Island* island) { return island ? island->context() : z3(); }

/// An expression of ours, as the island has it.
inline Z3HeldAst imported(const Island* island, Z3_ast ours) {
  return island ? island->imported(ours) : Z3HeldAst(z3(), ours);
}

/// A value that the island found, as ours.
inline Z3Ast exported(const Island* island, Z3_ast theirs) {
  if (!island) return theirs;
  const Z3HeldAst held(island->context(), theirs);
  return island->exported(held);
}

}  // namespace norvi
