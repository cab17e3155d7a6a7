// Turns one of Z3's models into one of ours, which owes nothing to the solver that found it.
#pragma once

#include <map>
#include <optional>

#include "engines/z3/found_model.hpp"
#include "engines/z3/lowering.hpp"
#include "models/model.hpp"

namespace norvi {

class ModelReader {
 public:
  ModelReader(Lowering& lowering, FoundModel model)
      : lowering_(lowering), model_(std::move(model)) {}

  /// Nothing if the model gives two results to one division by zero: the lowering then has new
  /// definitions that rule that out. Fails on a value that has no counterpart of ours.
  std::optional<Model> read();

 private:
  /// The indices given so far to the elements of one type.
  struct Universe {
    std::map<Z3_ast, uint32_t> indices;
    Z3Asts kept;
    uint32_t next_index = 0;
  };

  bool read_divisions(Model& model);
  Value unknown_value(const Lowering::Unknown& unknown);
  Value value(const Z3Ast& ast, Type type);
  Universe& universe(Type type);
  Scalar scalar(const Z3Ast& ast, Type type);
  Value tuple(const Z3Ast& ast, Type type);
  Value function(Z3Ast array, Type type);
  Value::Tuple arguments(const Z3Ast& index, Type function);

  Lowering& lowering_;
  FoundModel model_;
  std::map<Type, Universe> universes_;
};

}  // namespace norvi
