/*
 * Runs the commands that act on one context: the index is checked first, then a row of the table
 * picks a method of an interpreter that lives for that one command. What must outlast a command
 * sits in the session: each context's last answer, and one cached model shared by all contexts.
 * Operations that alter a context, and checks too, fetch it through changed(), which forgets both;
 * a check then records its new answer. Queries for models, values, cores and interpolants first
 * demand the matching answer.
 */
#include "smt2/context_commands.hpp"

#include <iostream>

#include "smt2/failure.hpp"
#include "smt2/numerals.hpp"
#include "smt2/parse_term.hpp"

namespace Norvi2::SMT2 {
namespace {

template <class Api>
struct Interpreter {
  using Context = typename Api::Context;
  using Parser = TermParser<Api>;

  void assert_one() {
    // Parsed before changed() is called, so a formula that cannot be read leaves the last answer
    // and the cached model in place. The row's shape x ensures that there is one argument.
    const term_t formula = Parser::formulas(session, command.arguments).front();
    Context::assert_formula(changed(), formula);
  }

  void assert_all() {
    const Terms formulas = Parser::formulas(session, command.arguments);
    Context::assert_formulas(changed(), formulas);
  }

  void push() { repeat(Context::push); }
  void pop() { repeat(Context::pop); }
  void reset_assertions() { Context::reset(changed()); }

  void check_sat() { check({}); }

  void check_sat_assuming() {
    check({.assumptions = Parser::formulas(session, command.arguments)});
  }

  void check_sat_assuming_model() {
    const Terms terms = Parser::terms(session, command.arguments[0].items());
    const Terms values = Parser::terms(session, command.arguments[1].items());
    if (terms.size() != values.size()) {
      throw std::invalid_argument("check-sat-assuming-model needs one value for each term");
    }
    typename Api::SModel::Assignment pairs;
    for (size_t i = terms.size(); i-- > 0;) pairs.emplace_back(terms[i], values[i]);
    const auto smodel = Api::SModel::from_map(pairs);
    // Stays in scope until the check has returned, since the options passed to it carry this
    // model.
    const Ext::OwnedModel owner(smodel.model);
    check({.smodel = smodel});
  }

  void get_model() { ContextCommands<Api>::print_model(session, model()); }

  void get_value() {
    ContextCommands<Api>::print_values(session, model().model, command.arguments);
  }

  void get_assertions() { print(session.verbosity, 0, "@[<v>%a@]@,", Context::pp, target.context); }

  void get_unsat_core() {
    require_answer(STATUS_UNSAT, "unsat");
    const Terms core = Context::get_unsat_core(target.context);
    // Earlier answers may still be waiting in the formatter.
    Format::std_formatter().flush();
    for (const term_t term : core) std::cout << Format::to_string(Api::Term::to_sexp(term)) << '\n';
  }

  void get_unsat_model_interpolant() {
    require_answer(STATUS_UNSAT, "unsat");
    const term_t interpolant = accepted_term(Context::get_model_interpolant(target.context));
    print(session.verbosity, 0, "%a@,", Api::Term::pp, interpolant);
  }

  void get_proof() { raise_smt2("Norvi produces no proof"); }
  void get_assignment() { raise_smt2("Not sure how to treat get-assignment"); }
  void get_unsat_assumptions() { raise_smt2("Not sure how to treat get-unsat-assumptions"); }

  // The context, for an operation after which its last answer no longer holds.
  const typename Context::t& changed() {
    Sessions<Api>::drop_cached_model(session);
    target.answer = STATUS_IDLE;
    return target.context;
  }

  // Each round goes through changed(); a count of zero or less runs none, so (push 0) keeps the
  // last answer.
  void repeat(void (*operation)(const typename Context::t&)) {
    for (int64_t n = parse_integer(command.arguments[0]); n > 0; --n) operation(changed());
  }

  void check(Ext::CheckOptions options) {
    options.param = session.params;
    // changed() sets the answer to idle first, so if the check raises, no earlier answer survives
    // to satisfy require_answer.
    const smt_status_t answer = Context::check(changed(), options);
    target.answer = answer;
    if (answer == STATUS_SAT || answer == STATUS_UNSAT) {
      print(session.verbosity, 0, "%s@,", answer == STATUS_SAT ? "sat" : "unsat");
    } else {
      print(session.verbosity, 0, "%a@,", BaseTypes::pp_smt_status, answer);
    }
  }

  void require_answer(smt_status_t answer, const char* name) const {
    if (target.answer == answer) return;
    raise_smt2("%s needs a check that answered %s on the current assertions", command.head, name);
  }

  const Ext::SupportedModel& model() {
    require_answer(STATUS_SAT, "sat");
    // One cache serves all contexts: after a get-model on context 0, the same on context 1 finds
    // cached_from at 0, drops that model and fetches its own. Repeated queries on an unchanged
    // context reuse the model.
    if (session.cached_from != id) Sessions<Api>::drop_cached_model(session);
    if (!session.cached_model) session.cached_model = Context::get_model(target.context);
    session.cached_from = id;
    return *session.cached_model;
  }

  SessionState& session;
  size_t id;
  const Command& command;
  // Initialised from session and id, so it must stay declared after them; id must already be in
  // range.
  ScriptContext& target = session.contexts[id];
};

// With two contexts, 0 and 1 pass while 2 and -1 raise. Id 0 fails only when there is no context
// at all, hence its own message.
void require_context(const SessionState& session, int64_t id, const Sexp& instruction) {
  if (id >= 0 && id < std::ssize(session.contexts)) return;
  if (id == 0) {
    raise_smt2("You need an instruction (set-logic ...) or (new-context ...) before instruction %a",
               Ext::pp_sexp, instruction);
  }
  raise_smt2("No live context with id %i for instruction %a", id, Ext::pp_sexp, instruction);
}

// Irrational numbers and functions have no constant term, and print as they do in a model. The
// library is asked directly, since the typed API would raise on them.
template <class Api>
std::function<void(Format::Formatter&)> value_printer(model_t* model, term_t term) {
  const term_t value = norvi_get_value_as_term(model, term);
  // Only a failed conversion leads to the printer below. After any other error accepted_term
  // raises, with the library's message still current.
  if (Api::Term::check(value) || norvi_error_code() != EVAL_CONVERSION_FAILED) {
    return [value = accepted_term(value)](Format::Formatter& out) {
      Api::Value::pp_constant(out, value);
    };
  }
  // The node is looked up now and printed later, so the model has to outlive the returned
  // function.
  return [model, node = Api::Model::get_value(model, term)](Format::Formatter& out) {
    Api::Value::pp_val(model, out, node);
  };
}

}  // namespace

template <class Api>
void ContextCommands<Api>::run(SessionState& session, int64_t id, const Sexp& instruction,
                               const Command& command) {
  using I = Interpreter<Api>;
  // Rows are tried in order, so the narrower assert comes first: (assert f) takes assert_one,
  // (assert f g) falls to the row with the star.
  static constexpr CommandRow<I> table[] = {
      {"assert", "x", &I::assert_one},
      {"assert", "*", &I::assert_all},
      {"push", "a", &I::push},
      {"pop", "a", &I::pop},
      {"check-sat", "", &I::check_sat},
      {"check-sat-assuming", "*", &I::check_sat_assuming},
      {"check-sat-assuming-model", "ll", &I::check_sat_assuming_model},
      {"get-model", "", &I::get_model},
      {"get-value", "*", &I::get_value},
      {"get-assertions", "*", &I::get_assertions},
      {"get-unsat-core", "", &I::get_unsat_core},
      {"get-unsat-model-interpolant", "", &I::get_unsat_model_interpolant},
      {"reset-assertions", "", &I::reset_assertions},
      {"get-proof", "", &I::get_proof},
      {"get-assignment", "", &I::get_assignment},
      {"get-unsat-assumptions", "", &I::get_unsat_assumptions},
  };
  // Must precede the interpreter, whose target indexes session.contexts without a check. It also
  // means that an unknown command sent before any context exists is answered with the missing
  // context.
  require_context(session, id, instruction);
  I interpreter{session, static_cast<size_t>(id), command};
  if (dispatch(interpreter, table, command)) return;
  raise_smt2("@[<v>Not part of SMT2:@,head is@, @[%s@]@,with arguments@, @[<v>%a@]@]", command.head,
             Format::pp_list(Ext::pp_sexp), command.arguments);
}

template <class Api>
void ContextCommands<Api>::print_model(const SessionState& session,
                                       const Ext::SupportedModel& smodel) {
  print(session.verbosity, 0, "%a@,", Api::SModel::pp, smodel);
}

template <class Api>
void ContextCommands<Api>::print_values(const SessionState& session, model_t* model, Sexps terms) {
  // All are evaluated first, so that a failure leaves no half-printed answer.
  std::vector<std::function<void(Format::Formatter&)>> values;
  for (const term_t term : TermParser<Api>::terms(session, terms)) {
    values.push_back(value_printer<Api>(model, term));
  }
  const auto pp_value = [](Format::Formatter& out, const auto& value) { value(out); };
  print(session.verbosity, 0, "@[<v>%a@]@,", Format::pp_list(pp_value), values);
}

NORVI_SMT2_INSTANTIATE(ContextCommands);

}  // namespace Norvi2::SMT2
