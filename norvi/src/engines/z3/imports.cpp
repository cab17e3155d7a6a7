#include "engines/z3/imports.hpp"

namespace norvi {

Z3_ast Imports::operator()(const PrivateContext& context, Z3_ast ours) {
  const auto [at, is_new] = index_.try_emplace(ours, theirs_.size());
  if (is_new) {
    ours_.emplace_back(ours);
    theirs_.push_back(context.imported(ours));
  }
  return theirs_[at->second];
}

void Imports::clear() {
  theirs_.clear();
  ours_.clear();
  index_.clear();
}

}  // namespace norvi
