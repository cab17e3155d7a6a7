// Turns an s-expression into a term in one pass. Generated scripts nest terms far deeper than the
// call stack allows, so the lists still open are frames on a stack of our own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "smt2/operators.hpp"
#include "smt2/scope.hpp"
#include "smt2/session.hpp"

namespace Norvi2::SMT2 {

template <class Api>
struct TermBuilder {
  TermBuilder(const SessionState& session, const symbol_table& symbols)
      : session_(session), symbols_(symbols) {}

  term_t atom(const std::string& text) const;
  term_t build(const Sexp& term) &&;

 private:
  using Term = typename Api::Term;

  enum class Form { operation, indexed, let_bindings, let_body, forall, exists };

  struct Frame {
    const Sexp* term;
    Form form;
    // The operands, or the bindings of a let, that have not been started.
    Sexps pending;
    // What the two stacks held when the frame was opened.
    size_t first_value;
    size_t outer_scope;
    const Operator* op = nullptr;
    const IndexedOperator* indexed = nullptr;
    Sexps indices = {};
  };

  term_t atom(const Sexp& term) const;
  std::optional<term_t> look_up(const std::string& name) const;
  std::optional<term_t> look_up_function(const Sexp& head) const;
  static term_t literal(const std::string& text);
  term_t underscore_constant(const Sexp& term) const;

  // `open` and its cases push either a value or a frame.
  void descend(const Sexp& term);
  void open(const Sexp& term);
  void open_keyword(const Sexp& term, const std::string& head, Sexps operands);
  void open_operation(const Sexp& term, const Operator& op, Sexps operands);
  bool open_indexed(const Sexp& term, std::string_view name, Sexps indices, Sexps operands);
  void open_quantifier(const Sexp& term, Form form, Sexps operands);
  Frame& push_frame(const Sexp& term, Form form, Sexps pending);

  const Sexp& take_pending(Frame& frame);
  void enter_let_body(Frame& frame);
  bool merges_with_parent(const Frame& frame) const;
  term_t combine(const Frame& frame);
  void close();

  const SessionState& session_;
  const symbol_table& symbols_;
  Scope scope_;
  std::vector<Frame> frames_;
  // The terms of the finished operands of every frame.
  Terms values_;
  Terms operands_;
};

// (name X), as in a let, a quantifier or the parameters of a definition.
inline bool is_named_pair(const Sexp& pair) {
  return pair.items().size() == 2 && pair.items()[0].is_atom() && !pair.items()[0].is_string();
}

}  // namespace Norvi2::SMT2
