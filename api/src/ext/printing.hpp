// Types and terms in SMT-LIB syntax. Each prints as its notation if it has one, else as its name,
// else as its structure.
#pragma once

#include <functional>
#include <string>

#include "ext/base.hpp"
#include "ext/notation.hpp"
#include "format/format.hpp"
#include "format/sexp.hpp"

namespace Norvi2::Ext {

// The list (head args...).
Format::Sexp sexp(std::string head, std::vector<Format::Sexp> args = {});
using Format::pp_sexp;
void pp_sep(Format::Formatter& out);
void pp_sep_break(Format::Formatter& out);

// How a function of several arguments becomes an SMT-LIB array, which has one index.
enum class ArrayStyle { Tuple, Curry };

struct Arrays {
  ArrayStyle style;
  // The functions that print as function symbols all the same.
  std::function<bool(term_t)> as_function;
};

using OptionalArrays = std::optional<Arrays>;

template <class EH>
struct TypePrinter {
  template <class... Args>
  static void notation(type_t type, const char* format, Args... args) {
    Ext::notation(set_notation, type, format, std::move(args)...);
  }
  // In the library's own syntax, cut short after `height` lines.
  static void pph(int height, Format::Formatter& out, type_t type);
  static void pp(Format::Formatter& out, type_t type);
  static Format::Sexp to_sexp(type_t type, std::optional<ArrayStyle> style = {});

 private:
  static void set_notation(type_t type, Notation notation);
};

template <class EH>
struct TermPrinter {
  template <class... Args>
  static void notation(term_t term, const char* format, Args... args) {
    Ext::notation(set_notation, term, format, std::move(args)...);
  }
  static void pph(int height, Format::Formatter& out, term_t term);
  static void pp(Format::Formatter& out, term_t term);
  static Format::Sexp to_sexp(term_t term, const OptionalArrays& arrays = {});

 private:
  static void set_notation(term_t term, Notation notation);
};

}  // namespace Norvi2::Ext
