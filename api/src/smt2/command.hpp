// A command is recognised by its name together with the shape of its arguments, in tables.
#pragma once

#include <string>
#include <string_view>

#include "smt2/base.hpp"

namespace Norvi2::SMT2 {

struct Command {
  // Raises Norvi_SMT2_exception unless this is a list that starts with an atom as it stands: a
  // command name between bars is a symbol.
  explicit Command(const Sexp& sexp);

  // One letter an argument: a for an atom, s for a symbol (an atom that is no string literal), l
  // for a list, e for the empty list, x for anything. A final * stands for any further arguments.
  bool matches(std::string_view name, std::string_view shape) const;

  std::string head;
  Sexps arguments;
};

template <class Interpreter>
struct CommandRow {
  std::string_view name;
  std::string_view shape;
  void (Interpreter::*run)();
};

// Runs the first row that matches, and tells whether there was one.
template <class Interpreter, size_t size>
bool dispatch(Interpreter& interpreter, const CommandRow<Interpreter> (&table)[size],
              const Command& command) {
  for (const auto& [name, shape, run] : table) {
    if (!command.matches(name, shape)) continue;
    (interpreter.*run)();
    return true;
  }
  return false;
}

}  // namespace Norvi2::SMT2
