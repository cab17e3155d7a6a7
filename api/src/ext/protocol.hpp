// The steps that operations on a logged context have in common: log the action, update the levels,
// and only then call the library.
#pragma once

#include "ext/context.hpp"

namespace Norvi2::Ext {

template <class EH>
struct Protocol {
  // Fails on a dead context.
  static void action(const LoggedContext& ctx, ActionForms::t act);
  // Pops the temporary level that a check left open, if there is one.
  static void unblock(LoggedContext& ctx);
  static void push_level(LoggedContext& ctx);
  static void pop_level(LoggedContext& ctx);
  static void assert_formula(LoggedContext& ctx, term_t formula);
  static void assert_formulas(LoggedContext& ctx, const Terms& formulas);
};

}  // namespace Norvi2::Ext
