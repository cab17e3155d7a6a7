// Expressions of ours as a private context has them. Each translation builds tables of its own, and
// a game asks about the same assumptions and unknowns at check after check, so a solver translates
// each of them once for the life of its context.
#pragma once

#include <unordered_map>
#include <vector>

#include "engines/z3/private_context.hpp"

namespace norvi {

class Imports {
 public:
  /// As the private context has it, for as long as this holds it.
  Z3_ast operator()(const PrivateContext& context, Z3_ast ours);

  /// The private context's objects, which go wherever the context goes, and before it.
  std::vector<Z3ContextAst>& held() { return theirs_; }
  /// Once the private context's objects have been handed on, or freed.
  void clear();

 private:
  std::unordered_map<Z3_ast, size_t> index_;
  /// Each key is held, so that no other expression can come to have its address.
  std::vector<Z3Ast> ours_;
  std::vector<Z3ContextAst> theirs_;
};

}  // namespace norvi
