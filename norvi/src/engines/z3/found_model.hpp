// A model of a solver's last check, asked about expressions of the process's context.
#pragma once

#include <memory>

#include "engines/z3/imports.hpp"
#include "engines/z3/private_context.hpp"

namespace norvi {

class FoundModel {
 public:
  /// Of a solver in the private context, which translates through the solver's imports, or in the
  /// process's context if there is none.
  FoundModel(std::shared_ptr<const PrivateContext> context, Imports& imports, Z3_model model)
      : context_(std::move(context)),
        imports_(imports),
        model_(context_of(context_.get()), model) {}
  FoundModel(FoundModel&&) = default;
  /// The model goes before the context it lives in.
  ~FoundModel() { model_ = {}; }

  /// Completed where the model leaves a constant free.
  Z3Ast evaluate(Z3_ast ast) const;
  /// Nothing where the model leaves the constant free.
  Z3Ast interpretation(Z3_ast constant) const;

 private:
  Z3_context context() const { return context_of(context_.get()); }
  Z3_ast imported(Z3_ast ours) const { return context_ ? imports_(*context_, ours) : ours; }

  std::shared_ptr<const PrivateContext> context_;
  Imports& imports_;
  Z3ContextRef<Z3_model, Z3_model_inc_ref, Z3_model_dec_ref> model_;
};

}  // namespace norvi
