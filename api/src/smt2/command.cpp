/*
 * Splits an instruction into its name and its arguments, then compares the arguments one by one
 * with the letters of a shape.
 */
#include "smt2/command.hpp"

#include <algorithm>

#include "smt2/failure.hpp"

namespace Norvi2::SMT2 {
namespace {

bool has_shape(const Sexp& argument, char letter) {
  switch (letter) {
    case 'a': return argument.is_atom();
    case 's': return argument.is_atom() && !argument.is_string();
    case 'l': return argument.is_list();
    case 'e': return argument.is_list() && argument.items().empty();
    default: return true;
  }
}

}  // namespace

Command::Command(const Sexp& sexp) {
  if (sexp.items().empty() || !sexp.items().front().is_plain()) {
    raise_smt2("I doubt that this is an SMT2 instruction: %a", Ext::pp_sexp, sexp);
  }
  head = sexp.items().front().text();
  arguments = sexp.items().subspan(1);
}

bool Command::matches(std::string_view name, std::string_view shape) const {
  if (head != name) return false;
  Sexps described = arguments;
  if (shape.ends_with('*')) {
    shape.remove_suffix(1);
    // Clipped to the arguments present, so that a missing one still fails on length: sa* against a
    // single symbol compares one argument with two letters.
    described = arguments.first(std::min(arguments.size(), shape.size()));
  }
  return std::ranges::equal(described, shape, has_shape);
}

}  // namespace Norvi2::SMT2
