// The state of one check-sat. A single context holds the whole game, so that what is learned at one
// level serves every other.
#pragma once

#include <string>

#include "qe/game.hpp"
#include "qe/logic.hpp"

namespace qe {

struct SolverState : Game {
  Logic logic;
  std::string qf_logic;
  Ext::Context::t context;

  // An unknown logic is reported on standard output and taken for bit-vectors.
  static SolverState create(const std::string& logic, const Ext::Config::t& config,
                            const Game& game);

  void learn(const Terms& formulas) const { Ext::Context::assert_formulas(context, formulas); }
  void record_epsilons(const Terms& conditions) const { learn(conditions); }

  static void pp(Format::Formatter& out, const SolverState& state);
  // The log of the context as a script, after the declarations of the game's constants.
  static void pp_log_raw(Format::Formatter& out, const SolverState& state,
                         const std::vector<Format::Sexp>& log);

  // Frees every context. The log can still be printed.
  void free() const;
};

}  // namespace qe
