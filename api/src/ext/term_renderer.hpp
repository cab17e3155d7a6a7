// Turns terms into s-expressions. A shared subterm is rendered once, and its s-expression shared in
// turn, so only printing pays for each occurrence.
#pragma once

#include "ext/bottom_up.hpp"
#include "ext/ext_term_forms.hpp"
#include "ext/printing.hpp"

namespace Norvi2::Ext {

using Format::Sexp;
using Sexps = std::vector<Sexp>;

inline Sexp atom(std::string text) { return Sexp::atom(std::move(text)); }
inline Sexp atom(int64_t number) { return atom(std::to_string(number)); }
inline Sexp list(Sexps items) { return Sexp::list(std::move(items)); }

// (head items...), or the item alone if there is just one.
inline Sexp grouped(const char* head, Sexps items) {
  return items.size() == 1 ? items.front() : sexp(head, std::move(items));
}

// ((_ name indices...) argument)
Sexp indexed(const char* name, std::initializer_list<int64_t> indices, Sexp argument);

// From bits listed least significant first.
Sexp binary_literal(const std::vector<bool>& bits);

// Gives a switch a value until the end of the scope.
class Setting {
 public:
  Setting(bool& flag, bool value) : flag_(flag), previous_(std::exchange(flag, value)) {}
  Setting(const Setting&) = delete;
  ~Setting() { flag_ = previous_; }

 private:
  bool& flag_;
  bool previous_;
};

// What a term or type, as `Module` says, prints as in place of its structure. A notation is text
// to show as it is, but a name is a symbol.
template <class Module, class Table>
std::optional<Sexp> label_of(int32_t handle, Table& notations, bool use_notations, bool use_names) {
  const auto get_notation = [&](int32_t key) -> std::optional<Sexp> {
    const auto found = notations.find(key);
    if (found == notations.end()) return std::nullopt;
    return atom(found->second.text());
  };
  const auto to_name_opt = [](int32_t key) -> std::optional<Sexp> {
    const auto name = name_of<Module>(key);
    if (!name) return std::nullopt;
    return Sexp::symbol(*name);
  };
  return match_nn(use_notations, get_notation, use_names, to_name_opt, handle);
}

// The library's own text of a term, on one line.
template <class EH>
std::string library_text(term_t term) {
  return HighAPI<EH>::PP::term_string(term, High::display{800000, 10000, 0});
}

// An uninterpreted term, a variable or a sort: its name whatever the switches say, since the
// library's own text would be that name spelt by the library's rules. One without a name has a text
// such as t!3.
template <class Module, class LibraryText>
Sexp leaf(int32_t handle, const LibraryText& library_text) {
  const auto name = name_of<Module>(handle);
  return name ? Sexp::symbol(*name) : atom(library_text(handle));
}

// A term that is no lambda is its own body.
template <class EH>
std::pair<Terms, term_t> as_lambda(term_t term) {
  if (term <= 0 || HighTerm<EH>::constructor(term) != NORVI_LAMBDA_TERM) return {{}, term};
  Terms variables = HighTerm<EH>::children(term);
  const term_t body = variables.back();
  variables.pop_back();
  return {variables, body};
}

template <class EH>
struct TermRenderer {
  explicit TermRenderer(OptionalArrays arrays = {}) : arrays_(std::move(arrays)) {}

  Sexp term(term_t term);
  Sexp terms(std::string head, const Terms& arguments);
  Sexp extended(const ExtTermForms::t& e);
  Sexp type(type_t type) const;
  // ((x1 T1) ... (xn Tn))
  Sexp parameters(const Terms& variables);
  // Whether a term of function type prints as a function, and not as an array.
  bool is_function(term_t f) const { return !arrays_ || arrays_->as_function(f); }
  const OptionalArrays& arrays() const { return arrays_; }

 private:
  Sexp bits(const Terms& bits);
  Sexp slices(const ExtTermForms::slice_struct& structure);

  OptionalArrays arrays_;
  BottomUp<Sexp> rendered_;
  bool running_ = false;
};

// One node of a term, with its children rendered by `render`.
template <class EH>
Sexp node_to_sexp(TermRenderer<EH>& render, const High::termstruct& node);

}  // namespace Norvi2::Ext
