// A function value: a default and finitely many exceptions. The form is canonical, so that two
// functions that agree everywhere compare equal, over finite domains too.
#pragma once

#include <compare>
#include <map>

#include "models/value.hpp"

namespace norvi {

class Function {
 public:
  using Mappings = std::map<Value::Tuple, Value>;

  Function(Type type, Value otherwise, Mappings mappings = {});

  Type type() const { return type_; }
  const Value& otherwise() const { return otherwise_; }
  /// None of them maps to the default.
  const Mappings& mappings() const { return mappings_; }

  const Value& operator()(const Value::Tuple& args) const;
  Function updated(Value::Tuple args, Value result) const;

  friend std::strong_ordering operator<=>(const Function& a, const Function& b);

 private:
  void choose_commonest_default();

  Type type_;
  Value otherwise_;
  Mappings mappings_;
};

}  // namespace norvi
