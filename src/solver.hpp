// Plays a game. A level proposes a candidate, and each quantifier that the candidate claims to hold
// is challenged by its sub-level. A counter-example is learned and the level proposes again; a
// candidate that survives is generalized into a counter-example for the level above.
#pragma once

#include <optional>
#include <variant>

#include "qe/solver_state.hpp"
#include "qe/time_switch.hpp"

namespace qe::Solver {

using Norvi2::Ext::OwnedModel;

// What a parent holds fixed while a sub-level is checked.
struct Support {
  term_t trigger;
  Terms variables;

  Terms list() const;
  static void pp(Format::Formatter& out, const std::optional<Support>& support);
  static std::string show(const std::optional<Support>& support);
};

struct Unsat {
  // Wherever this holds of the support, the level has no model. Just `true` if none was asked for.
  term_t reason;
};
struct Sat {
  // Wherever one of these holds of the ancestors, the level has a model. None for the top level.
  Terms underapproximations;
  OwnedModel candidate;
  // Then they also mention the constants that those conditions define.
  bool has_side_conditions = false;
};
using Answer = std::variant<Unsat, Sat>;

void pp_answer(Format::Formatter& out, const Answer& answer);
std::string show_answer(const Answer& answer);

// One for the whole process.
TimeSwitch& time_switch();

// Decides a level with its support, if any, held at the values of `model`.
Answer solve(const SolverState& state, const Level& level, OwnedModel model,
             std::optional<Support> support, bool need_reason = true);

}  // namespace qe::Solver
