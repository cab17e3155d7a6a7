// Interprets one command. Those that concern the whole session are handled here; any other is
// addressed to context 0.
#pragma once

#include "smt2/context_commands.hpp"

namespace Norvi2::SMT2 {

template <class Api>
struct InstructionParser : private ContextCommands<Api> {
  static void parse(SessionState& session, const Sexp& instruction);

  using ContextCommands<Api>::print_model;
  using ContextCommands<Api>::print_values;
};

}  // namespace Norvi2::SMT2
