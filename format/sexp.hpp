// An s-expression: an atom or a list. Lists are immutable and shared, so a copy takes constant
// time, and nothing here recurses, so any depth is safe.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "format/formatter.hpp"

namespace Format {

class Sexp {
 public:
  static Sexp atom(std::string text) { return {std::move(text), nullptr}; }
  // An atom that was read between delimiters, which are no part of its text.
  static Sexp quoted(std::string text) { return {std::move(text), nullptr, true}; }
  static Sexp list(std::vector<Sexp> items = {}) {
    return {{}, std::make_shared<std::vector<Sexp>>(std::move(items))};
  }

  Sexp() = default;  // the empty atom
  Sexp(const Sexp&) = default;
  Sexp(Sexp&&) noexcept = default;
  Sexp& operator=(Sexp other) noexcept {
    text_.swap(other.text_);
    items_.swap(other.items_);
    is_quoted_ = other.is_quoted_;
    return *this;
  }
  ~Sexp() {
    if (items_.use_count() == 1) dismantle();
  }

  bool is_list() const { return items_ != nullptr; }
  bool is_atom() const { return !is_list(); }
  bool is_atom(std::string_view text) const { return is_atom() && text_ == text; }
  bool is_quoted() const { return is_quoted_; }

  // A list has the empty text, and an atom has no items.
  const std::string& text() const { return text_; }
  std::span<const Sexp> items() const {
    return items_ ? std::span<const Sexp>(*items_) : std::span<const Sexp>();
  }

 private:
  using Items = std::shared_ptr<std::vector<Sexp>>;

  Sexp(std::string text, Items items, bool is_quoted = false)
      : text_(std::move(text)), items_(std::move(items)), is_quoted_(is_quoted) {}
  void dismantle() noexcept;

  std::string text_;
  Items items_;
  bool is_quoted_ = false;
};

// Atoms as they stand, each in a box; lists as "@[<hov1>(%a)@]" with "@ " between the items.
void pp_sexp(Formatter& out, const Sexp& sexp);
// The same, with atoms between bars or quotes where they would not read back otherwise.
void pp_sexp_quoted(Formatter& out, const Sexp& sexp);
// On one line, quoted likewise.
std::string to_string(const Sexp& sexp);

}  // namespace Format
