// A model of a solver's last check, asked about expressions of the process's context.
#pragma once

#include "engines/z3/island.hpp"

namespace norvi {

class FoundModel {
 public:
  /// Of a solver in the island, or in the process's context if there is none.
  FoundModel(const Island* island, Z3_model model)
      : island_(island), model_(context_of(island), model) {}

  /// Completed where the model leaves a constant free.
  Z3Ast evaluate(Z3_ast ast) const;
  /// Nothing where the model leaves the constant free.
  Z3Ast interpretation(Z3_ast constant) const;

 private:
  Z3_context context() const { return context_of(island_); }

  const Island* island_;
  Z3Held<Z3_model, Z3_model_inc_ref, Z3_model_dec_ref> model_;
};

}  // namespace norvi
