// Short names for the Z3 calls that lowering makes all the time, each giving a counted reference.
#pragma once

#include <span>
#include <vector>

#include "numbers/z3_runtime.hpp"

namespace norvi {

using Z3Asts = std::vector<Z3Ast>;

/// As in `call(Z3_mk_ite, c, a, b)`.
template <class Builder, class... Args>
Z3Ast call(Builder builder, const Args&... args) {
  return builder(z3(), args...);
}

inline std::vector<Z3_ast> borrowed(std::span<const Z3Ast> asts) {
  return {asts.begin(), asts.end()};
}

using NaryBuilder = Z3_ast (*)(Z3_context, unsigned, const Z3_ast*);

/// A single argument stands for itself.
inline Z3Ast join(NaryBuilder builder, const Z3Asts& args) {
  if (args.size() == 1) return args.front();
  return builder(z3(), args.size(), borrowed(args).data());
}

using BinaryBuilder = Z3_ast (*)(Z3_context, Z3_ast, Z3_ast);

/// Folds an associative operator as a balanced tree, so that a long list makes no deep term.
inline Z3Ast join(BinaryBuilder builder, Z3Asts args) {
  for (size_t step = 1; step < args.size(); step *= 2)
    for (size_t i = 0; i + step < args.size(); i += 2 * step)
      args[i] = call(builder, args[i], args[i + step]);
  return args.front();
}

inline Z3_sort sort_of(Z3_ast ast) { return Z3_get_sort(z3(), ast); }

/// Distinct from every other constant of the process's context.
Z3Ast fresh_constant(Z3_sort sort);

}  // namespace norvi
