/*
 * Runs a script instruction by instruction and collects the solver states of its satisfiability
 * checks. Script handles the commands that concern assertions, answers and models, and passes
 * others to the library's front end, with which it shares a session of symbols and sorts.
 * Assertions are kept in its own stack; a check turns them into a game, appends a state and solves
 * it. The model found lasts until the next change of the assertions.
 */
#include "qe/script.hpp"

#include <algorithm>

#include "qe/assertion_stack.hpp"
#include "qe/failure.hpp"
#include "qe/solver.hpp"
#include "smt2/smt2.hpp"
#include "support/command_options.hpp"

namespace qe::Solver {
namespace {

namespace SMT2 = Norvi2::SMT2;
using FrontEnd = SMT2::Make<Ext>;
using Format::Sexp;

// The methods named in the table take no parameters: they read the current instruction from
// command_, which treat sets before it dispatches.
class Script {
 public:
  void treat(const Sexp& instruction) {
    using S = Script;
    // Every command that the interpreter would run on context 0 is here, unless it always fails.
    static constexpr SMT2::CommandRow<S> table[] = {
        {"assert", "*", &S::assert_},
        {"declare-const", "sx", &S::declare},
        {"declare-fun", "sex", &S::declare},
        {"check-sat", "", &S::check_sat},
        {"set-logic", "a", &S::set_logic},
        {"set-option", "*", &S::ignore},
        {"exit", "", &S::ignore},
        {"push", "a", &S::push},
        {"pop", "a", &S::pop},
        {"reset-assertions", "", &S::reset_assertions},
        {"reset", "*", &S::reset},
        {"get-model", "", &S::get_model},
        {"get-value", "*", &S::get_value},
        {"check-sat-assuming", "*", &S::refuse},
        {"check-sat-assuming-model", "ll", &S::refuse},
        {"get-assertions", "*", &S::refuse},
        {"get-unsat-core", "", &S::refuse},
        {"get-unsat-model-interpolant", "", &S::refuse},
    };
    command_.emplace(instruction);
    // The front end sees an instruction only if it is not a stated answer and dispatch found no
    // row for it.
    if (!states_expected_answer() && !SMT2::dispatch(*this, table, *command_))
      FrontEnd::ParseInstruction::parse(session_, instruction);
  }

  // Reversed, so the latest check comes first.
  std::vector<SolverState> states() const { return {states_.rbegin(), states_.rend()}; }

 private:
  const Sexp& argument(size_t i) const { return command_->arguments[i]; }

  // Skips (set-info :status sat) and its unsat form. Other values, such as unknown, go on to the
  // front end.
  bool states_expected_answer() const {
    return command_->matches("set-info", "aa") && argument(0).is_atom(":status") &&
           (argument(1).is_atom("sat") || argument(1).is_atom("unsat"));
  }

  void ignore() {}

  void refuse() {
    SMT2::raise_smt2("%s is not available on quantified assertions", command_->head);
  }

  void set_logic() {
    using Command_options::qsolver;
    logic_ = argument(0).text();
    // An engine forced on the command line wins. Otherwise every logic but BV uses MCSAT, so LIA
    // gets it by default and BV gets CDCL(T).
    config_ = set_config(qsolver ? qsolver == Command_options::Engine::MCSAT : logic_ != "BV");
  }

  void declare() {
    const std::string& name = argument(0).text();
    // The sort is the last argument in both forms, the second of declare-const and the third of
    // declare-fun.
    const type_t type = SMT2::Cont::get(
        FrontEnd::ParseType::parse(session_.sort_table, command_->arguments.back()));
    const term_t constant = SMT2::accepted_term(Ext::Term::new_uninterpreted(type, name));
    constants_.push_back(constant);
    FrontEnd::Variables::permanently_add(session_.symbols, name, constant);
  }

  // The assertions, for an operation after which the last answer no longer holds.
  AssertionStack& changed() {
    // The session caches a model apart from model_, so both must go, or a later query could be
    // answered from assertions that no longer stand.
    FrontEnd::Session::drop_cached_model(session_);
    model_.reset();
    return assertions_;
  }

  void assert_() {
    for (term_t formula : FrontEnd::ParseTerm::formulas(session_, command_->arguments))
      changed().add(formula);
  }

  // Zero and negative counts become 0 before parse_index is reached, so (pop -1) removes nothing.
  uint32_t levels() const {
    return SMT2::parse_integer(argument(0)) > 0 ? SMT2::parse_index(argument(0)) : 0;
  }

  void push() { changed().push(levels()); }
  void pop() { changed().pop(levels()); }
  void reset_assertions() { changed() = {}; }

  // The library is not reset, because the dump files still need the earlier states.
  void reset() {
    reset_assertions();
    constants_.clear();
    session_.symbols = FrontEnd::Variables::init();
    session_.sort_table = {};
    // The exchange empties the session's list first, so the session keeps no handle to a freed
    // context.
    for (const auto& own : std::exchange(session_.contexts, {})) Ext::Context::free(own.context);
  }

  void check_sat() {
    // The config is null until set-logic has run.
    if (!config_) SMT2::raise_smt2("You need to have (set-logic ...) before (check-sat)");
    // The previous state is freed before a new game is built, but stays in the list that states()
    // returns.
    if (!states_.empty()) states_.back().free();
    // Calling changed() also clears model_, on which the printed answer below relies: it is set
    // again only if this check finds a model.
    const Game game = Game::process(config_, {constants_.rbegin(), constants_.rend()},
                                    Checked::Term::andN(changed().formulas()));
    time_switch().timer.start();
    Answer answer = play_with_switch(game);
    time_switch().timer.stop();
    if (Sat* sat = std::get_if<Sat>(&answer)) model_ = std::move(sat->candidate);
    Format::printf("@[%s@]@,", model_ ? "sat" : "unsat");
  }

  // When time runs out, the unfinished state is removed, so each check leaves one state, that of
  // the run which answered. The MCSAT config serves this second run alone; config_ is unchanged,
  // and the next check starts with the first engine again.
  Answer play_with_switch(const Game& game) {
    try {
      return play(game, config_);
    } catch (const TimeToSwitch&) {
      Ext::Context::free(states_.back().context);
      states_.pop_back();
      return play(game, set_config(true));
    }
  }

  Answer play(const Game& game, const Ext::Config::t& config) {
    // The reference points into states_, so nothing may be appended there until solve returns.
    const SolverState& state = states_.emplace_back(SolverState::create(logic_, config, game));
    // The top level has no enclosing variables, so it starts from an empty model.
    return solve(state, *state.top_level, OwnedModel(Checked::Model::from_map({})), std::nullopt,
                 /*need_reason=*/false);
  }

  // The pointer is borrowed from model_ and becomes invalid at the next change of the assertions.
  model_t* model() const {
    if (!model_) SMT2::raise_smt2("%s needs a (check-sat) that answered sat", command_->head);
    return model_.get();
  }

  // Of a name declared again after a pop, only the latest meaning is shown.
  void get_model() {
    Terms shown = constants_;
    // Both terms of such a name are in constants_, but the symbol table finds only the later one,
    // so the earlier compares unequal and is dropped.
    std::erase_if(shown, [&](term_t t) {
      return FrontEnd::Variables::find(session_.symbols, Ext::Term::Names::to_name(t)) != t;
    });
    FrontEnd::ParseInstruction::print_model(session_, Ext::SModel::make(model(), shown));
  }

  void get_value() {
    FrontEnd::ParseInstruction::print_values(session_, model(), command_->arguments);
  }

  FrontEnd::Session::t session_ = FrontEnd::Session::create(0);
  std::optional<SMT2::Command> command_;
  Ext::Config::t config_;
  std::string logic_;
  // Oldest first, as are the states. A pop leaves the constants declared.
  Terms constants_;
  AssertionStack assertions_;
  std::vector<SolverState> states_;
  // Of the current assertions, if they were found satisfiable.
  OwnedModel model_;
};

}  // namespace

// Every call allocates a new config. MCSAT is chosen by passing its name as a logic; otherwise no
// logic is set, whatever the script named.
Ext::Config::t set_config(bool mcsat) {
  const Ext::Config::t config = Ext::Config::malloc();
  if (mcsat) FrontEnd::Session::set_logic("mcsat", config);
  Ext::Config::set(config, "mode", "multi-checks");
  return config;
}

std::vector<SolverState> treat(const std::string& file) {
  // The whole file is read before the first instruction runs, so one that cannot be loaded fails
  // before any answer is printed.
  const std::vector<Sexp> instructions = FrontEnd::SMT2::load_file(file);
  Script script;
  for (const Sexp& instruction : instructions) {
    script.treat(instruction);
    // What has been answered must not be lost with a run that is killed or runs out of memory.
    flush_output();
  }
  return script.states();
}

}  // namespace qe::Solver
