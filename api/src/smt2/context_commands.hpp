// The commands that address one of the script's contexts.
#pragma once

#include <cstdint>

#include "smt2/command.hpp"
#include "smt2/session.hpp"

namespace Norvi2::SMT2 {

template <class Api>
struct ContextCommands {
  // `instruction` is the command as the script wrote it, for error messages.
  static void run(SessionState& session, int64_t id, const Sexp& instruction,
                  const Command& command);

  // The answers to (get-model) and (get-value terms...), for any model.
  static void print_model(const SessionState& session, const Ext::SupportedModel& smodel);
  static void print_values(const SessionState& session, model_t* model, Sexps terms);
};

}  // namespace Norvi2::SMT2
