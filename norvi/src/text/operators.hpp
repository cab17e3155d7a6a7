// The vocabulary of the printed form: what each word at the head of a list builds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "terms/term.hpp"

namespace norvi {

/// The operands of a list. The operator decides how each is read, since a symbol may name both a
/// term and a type.
class Operands {
 public:
  virtual size_t size() const = 0;
  virtual Term term(size_t i) const = 0;
  virtual Type type(size_t i) const = 0;

  Term operator[](size_t i) const { return term(i); }
  uint32_t natural(size_t i) const;
  Terms terms() const;
  std::vector<Type> types() const;

 protected:
  ~Operands() = default;
};

/// A term or a type: one of the two is null.
struct Meaning {
  Meaning() = default;
  Meaning(Term t) : term(t) {}
  Meaning(Type t) : type(t) {}

  Term term;
  Type type;
};

struct Operator {
  size_t fewest_operands;
  size_t most_operands;
  Meaning (*build)(const Operands&);
};

using Binder = Term (*)(TermSpan variables, Term body);

/// Null if the word is none.
const Operator* find_operator(std::string_view word);
Binder find_binder(std::string_view word);

inline constexpr std::string_view kLet = "let";
bool is_keyword(std::string_view word);

/// The head under which a term of this kind prints, if it is followed by just the children.
std::string_view operator_word(Kind kind);

}  // namespace norvi
