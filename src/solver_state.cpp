/*
 * Prepares the solver's side of one game: it derives a tag and a quantifier-free name from the
 * requested logic, opens a context and asserts the game's formulas there before the state is
 * handed out. What is learned later joins them in that same context. Printing a log takes the log
 * from the caller and the constants from the game, and never touches the context.
 */
#include "qe/solver_state.hpp"

#include <iostream>
#include <map>

namespace qe {
namespace {

using Format::Sexp;
using Norvi2::Ext::sexp;

std::string quantifier_free(const std::string& logic) {
  // Both spellings lead to one name: `LIA` becomes `QF_LIA`, and `QF_LIA` stays as it is.
  return logic.size() > 3 && logic.starts_with("QF_") ? logic : "QF_" + logic;
}

Logic tag_of(const std::string& logic) {
  static const std::map<std::string, Logic> tags = {{"QF_LIA", Logic::LIA},
                                                    {"QF_NIA", Logic::NIA},
                                                    {"QF_LRA", Logic::LRA},
                                                    {"QF_NRA", Logic::NRA},
                                                    {"QF_BV", Logic::BV}};
  if (const auto tag = tags.find(quantifier_free(logic)); tag != tags.end()) return tag->second;
  // Only the tag falls back. `create` still stores the name it was given, so `UF` yields the tag
  // `BV` beside the name `QF_UF`.
  std::cout << "Unknown logic: " << logic << std::endl;
  return Logic::BV;
}

void declare_last_first(std::vector<Sexp>& script, const Terms& constants) {
  for (auto t = constants.rbegin(); t != constants.rend(); ++t)
    script.push_back(sexp("declare-fun", {Ext::Term::to_sexp(*t), Sexp::list(),
                                          Ext::Type::to_sexp(Ext::Term::type_of_term(*t))}));
}

}  // namespace

SolverState SolverState::create(const std::string& logic, const Ext::Config::t& config,
                                const Game& game) {
  SolverState state{game, tag_of(logic), quantifier_free(logic), Ext::Context::malloc(config)};
  Ext::Context::assert_formula(state.context, game.ground);
  Ext::Context::assert_formulas(state.context, game.existentials);
  Ext::Context::assert_formulas(state.context, game.trigger_defs);
  return state;
}

void SolverState::pp(Format::Formatter& out, const SolverState& state) {
  Format::fprintf(out, "@[<v>@[%a@]@]", Game::pp, state);
}

void SolverState::pp_log_raw(Format::Formatter& out, const SolverState& state,
                             const std::vector<Sexp>& log) {
  // A solver reads the script in order: the option and the logic have to come before any
  // declaration, and the declarations before the log that uses their constants.
  std::vector<Sexp> script = {
      sexp("set-option", {Sexp::atom(":produce-unsat-model-interpolants"), Sexp::atom("true")}),
      sexp("set-logic", {Sexp::atom(state.qf_logic)})};
  declare_last_first(script, state.top_level->ancestors);
  declare_last_first(script, state.top_level->free_vars);
  script.insert(script.end(), log.begin(), log.end());
  Format::fprintf(out, "@[<v>%a@]", Utils::pp_spaced(Norvi2::Ext::pp_sexp), script);
}

void SolverState::free() const {
  Ext::Context::free(context);
  Level::free(*top_level);
}

}  // namespace qe
