// A term taken apart by one level.
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "high/arguments.hpp"
#include "high/view_map.hpp"

namespace Norvi2::High {

struct Atomic {
  term_constructor constructor;
  term_t term;
};
struct Unary {
  term_constructor constructor;
  term_t child;
};
struct Binary {
  term_constructor constructor;
  term_t left;
  term_t right;
};
struct Ite {
  term_t condition;
  term_t then_;
  term_t else_;
};
struct Nary {
  term_constructor constructor;
  Terms children;
};
struct Binder {
  term_constructor constructor;
  Terms variables;
  term_t body;
};
struct App {
  term_t function;
  Terms args;
};
struct Update {
  term_t function;
  Terms args;
  term_t value;
};
struct Projection {
  term_constructor constructor;
  Int index;
  term_t argument;
};
/// In both kinds of sum, a component without a term is the constant part.
struct BvSum {
  using Component = std::pair<Bits, std::optional<term_t>>;
  std::vector<Component> components;
};
struct Sum {
  using Component = std::pair<mpq_class, std::optional<term_t>>;
  std::vector<Component> components;
};
struct Product {
  using Factor = std::pair<term_t, uint32_t>;
  bool is_bitvector;
  std::vector<Factor> factors;
};

using termstruct = std::variant<Atomic, Unary, Binary, Ite, Nary, Binder, App, Update, Projection,
                                BvSum, Sum, Product>;

/// Where the view holds its subterms, for a walk that keeps its own stack.
std::vector<term_t*> slots_of(termstruct& view,
                              Slots::ListOrder order = Slots::ListOrder::FirstToLast);

template <class Monad>
struct MTerm {
  template <class F>
  static auto map(F f, termstruct view) {
    return map_view<Monad>(std::move(f), std::move(view));
  }
};

}  // namespace Norvi2::High
