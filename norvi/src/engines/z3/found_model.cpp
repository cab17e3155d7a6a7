#include "engines/z3/found_model.hpp"

namespace norvi {

Z3Ast FoundModel::evaluate(Z3_ast ast) const {
  Z3_ast value = nullptr;
  Z3_model_eval(context(), model_, imported(ast), true, &value);
  return exported(context_.get(), value);
}

Z3Ast FoundModel::interpretation(Z3_ast constant) const {
  const Z3_func_decl symbol = Z3_get_app_decl(context(), Z3_to_app(context(), imported(constant)));
  const Z3_ast value = Z3_model_get_const_interp(context(), model_, symbol);
  return value ? exported(context_.get(), value) : Z3Ast();
}

}  // namespace norvi
