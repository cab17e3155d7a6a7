// Constants and model values, taken apart by one level. A node inside a view means something only
// together with its model.
#pragma once

#include <memory>
#include <utility>
#include <variant>

#include "high/arguments.hpp"

namespace Norvi2::High {

using Nodes = std::vector<qval_t>;

struct algebraic_value {
  std::shared_ptr<lp_algebraic_number_t> number;
  mpq_class a;
  mpq_class b;
  bool a_open;
  bool b_open;
  /// -1, with no coefficients, if the interval is a point.
  Int degree;
  /// The constant one first.
  std::vector<mpz_class> coefficients;
};

struct function_value {
  using Mapping = std::pair<Nodes, qval_t>;
  std::vector<Mapping> mappings;
  qval_t default_value;
  type_t func;
  Int arity;
};

namespace Value {

struct Bool {
  bool value;
};
struct Rational {
  mpq_class value;
};
using Algebraic = algebraic_value;
struct BV {
  Int width;
  Bits bits;
};
struct Scalar {
  type_t type;
  Int index;
};
struct Tuple {
  Int arity;
  Nodes components;
};
using Fun = function_value;
struct SYMBOLIC {};

using Constant = std::variant<Bool, Rational, BV, Scalar>;

}  // namespace Value

using const_val =
    std::variant<Value::Bool, Value::Rational, Value::BV, Value::Scalar, Value::SYMBOLIC>;
using value_view = std::variant<Value::Bool, Value::Rational, Value::Algebraic, Value::BV,
                                Value::Scalar, Value::Tuple, Value::Fun>;

}  // namespace Norvi2::High
