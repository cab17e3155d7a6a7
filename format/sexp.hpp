// An s-expression: an atom or a list. Lists are immutable and shared, so a copy takes constant
// time, and nothing here recurses, so any depth is safe.
#pragma once

#include <cstdint>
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
  // Written as it stands: a numeral, a keyword, or any text that is no name.
  static Sexp atom(std::string text) { return {std::move(text), nullptr}; }
  // A name, written between bars where SMT-LIB needs them. No name holds a bar, since none could
  // be written: std::invalid_argument. A backslash, which SMT-LIB allows there no more than a bar,
  // is written all the same, since the reader reads it back.
  static Sexp symbol(std::string name);
  // Written between double quotes, each one inside doubled.
  static Sexp string(std::string text) { return {std::move(text), nullptr, Spelling::string}; }
  static Sexp list(std::vector<Sexp> items = {}) {
    return {{}, std::make_shared<std::vector<Sexp>>(std::move(items))};
  }

  Sexp() = default;  // the empty atom
  Sexp(const Sexp&) = default;
  Sexp(Sexp&&) noexcept = default;
  Sexp& operator=(Sexp other) noexcept {
    text_.swap(other.text_);
    items_.swap(other.items_);
    spelling_ = other.spelling_;
    return *this;
  }
  ~Sexp() {
    if (items_.use_count() == 1) dismantle();
  }

  bool is_list() const { return items_ != nullptr; }
  bool is_atom() const { return !is_list(); }
  // Only an atom as it stands can be a keyword or a numeral: |_| and "_" are no underscore.
  bool is_plain() const { return is_atom() && spelling_ == Spelling::plain; }
  bool is_atom(std::string_view text) const { return is_plain() && text_ == text; }
  // A name that only bars can write.
  bool is_quoted() const { return spelling_ == Spelling::quoted; }
  bool is_string() const { return spelling_ == Spelling::string; }

  // A list has the empty text, and an atom has no items.
  const std::string& text() const { return text_; }
  std::span<const Sexp> items() const {
    return items_ ? std::span<const Sexp>(*items_) : std::span<const Sexp>();
  }

 private:
  using Items = std::shared_ptr<std::vector<Sexp>>;
  enum class Spelling : uint8_t { plain, quoted, string };

  Sexp(std::string text, Items items, Spelling spelling = Spelling::plain)
      : text_(std::move(text)), items_(std::move(items)), spelling_(spelling) {}
  void dismantle() noexcept;

  std::string text_;
  Items items_;
  Spelling spelling_ = Spelling::plain;
};

// Atoms as they are written, each in a box; lists as "@[<hov1>(%a)@]" with "@ " between the items.
void pp_sexp(Formatter& out, const Sexp& sexp);
// The same on one line.
std::string to_string(const Sexp& sexp);

}  // namespace Format
