/*
 * Carries out one instruction of a script against the session. The instruction is split into a
 * command and looked up in a table of those that concern the session as a whole: options, logic,
 * contexts, sorts and symbols. Whatever matches no row goes on to the context commands, aimed at
 * context 0. Declarations and definitions extend the session's tables, with which later sorts and
 * terms are read; options are only stored until a context is created.
 */
#include "smt2/parse_instruction.hpp"

#include <ranges>

#include "smt2/failure.hpp"
#include "smt2/numerals.hpp"
#include "smt2/parse_type.hpp"
#include "smt2/term_builder.hpp"

namespace Norvi2::SMT2 {
namespace {

template <class Api>
struct Interpreter {
  using Term = typename Api::Term;
  using Type = typename Api::Type;

  // The inner command goes straight to the context commands, so (context 1 (check-sat)) works
  // while an inner (declare-const ...) matches nothing there and raises.
  void context() {
    ContextCommands<Api>::run(session, parse_integer(argument(0)), instruction,
                              Command(argument(1)));
  }

  void reset() { Sessions<Api>::reset(session); }
  void exit() { Sessions<Api>::exit(session); }
  void echo() { print(session.verbosity, 0, "@[%s@]@,", text(0)); }

  void set_option() { session.option_table.replace(text(0), text(1)); }
  void get_option() { print(session.verbosity, 0, "%s@,", session.option_table.find(text(0))); }
  void set_info() { session.info_table.replace(text(0), text(1)); }
  void ignore_info() { print(session.verbosity, 1, "@[Silently ignoring set-info@]@,"); }
  void get_info() { print(session.verbosity, 0, "%s@,", session.info_table.find(text(0))); }

  void set_logic() { create_context(text(0)); }
  void new_context() { create_context(std::nullopt); }

  void declare_sort() {
    if (parse_integer(argument(1)) != 0) {
      raise_smt2("Norvi only treats uninterpreted types of arity 0");
    }
    std::optional<int> cardinality;
    // Matching against its own head tests the shape alone. (declare-sort T 0 5) has cardinality 5;
    // a third argument that is a list, or a fourth argument, raises.
    if (command.matches(command.head, "aaa")) {
      cardinality = static_cast<int>(parse_index(argument(2), INT32_MAX));
    } else if (command.arguments.size() > 2) {
      raise_smt2("Wrong form of cardinality for uninterpreted type");
    }
    session.sort_table.add(text(0), accepted_type(Type::new_uninterpreted(text(0), cardinality)));
  }

  void define_sort() {
    const type_t type = sort(argument(2));
    session.sort_table.add(text(0), type);
    Type::Names::set(type, text(0));
  }

  void declare_const() { declare(sort(argument(1))); }
  void declare_nullary() { session.declared_constants->replace(declare(sort(argument(2))), {}); }

  void declare_fun() {
    std::vector<type_t> domain;
    for (const Sexp& parameter : argument(1).items()) domain.push_back(sort(parameter));
    declare(accepted_type(Type::func(domain, sort(argument(2)))));
  }

  void define_fun() {
    const Variables::Bindings bindings = parameters(argument(1).items());
    // The parameters are visible to the body alone. The name is added to session.symbols only once
    // the term is complete, so the body cannot refer to this definition.
    const symbol_table symbols = Variables::add(session.symbols, bindings);
    term_t term = TermBuilder<Api>(session, symbols).build(argument(3));
    Terms variables;
    for (const auto& [name, variable] : bindings) variables.push_back(variable);
    // Without parameters the name stands for the term itself, not for a function of no arguments.
    if (!variables.empty()) term = accepted_term(Term::lambda(variables, term));
    Variables::permanently_add(session.symbols, text(0), term);
    Term::Names::set(term, text(0));
  }

  void unsupported() { raise_smt2("Norvi does not support %s", command.head); }

  const Sexp& argument(size_t i) const { return command.arguments[i]; }
  const std::string& text(size_t i) const { return argument(i).text(); }

  type_t sort(const Sexp& sexp) const {
    return Cont::get(TypeParser<Api>::parse(session.sort_table, sexp));
  }

  term_t declare(type_t type) {
    const term_t term = accepted_term(Term::new_uninterpreted(type, text(0)));
    Variables::permanently_add(session.symbols, text(0), term);
    return term;
  }

  // Walks the pairs from the last and turns the result round: for ((x Int) (y Bool)) the variable
  // y is created first, yet x comes first in the bindings.
  Variables::Bindings parameters(Sexps pairs) const {
    Variables::Bindings bindings;
    for (const Sexp& pair : std::views::reverse(pairs)) {
      if (!is_named_pair(pair)) {
        raise_smt2("List of variables in a define-fun should be list of pairs, not %a",
                   Ext::pp_sexp, pair);
      }
      bindings.emplace_back(pair.items()[0].text(), Term::new_variable(sort(pair.items()[1])));
    }
    return {bindings.rbegin(), bindings.rend()};
  }

  // If a step fails, the configuration goes when the library is next reset.
  void create_context(const std::optional<std::string>& logic) {
    const auto config = Api::Config::malloc();
    // The configuration takes the options stored so far, so a set-option counts only for contexts
    // created after it.
    for (const auto& [name, value] : session.option_table.to_list()) {
      Api::Config::set(config, name, value);
    }
    Sessions<Api>::set_logic(logic, config);
    // The index of a context is its place in this list, so the first one created is 0, which
    // commands outside (context ...) address.
    session.contexts.push_back({Api::Context::malloc(config)});
    Api::Param::default_(session.contexts.back().context, session.params);
    Api::Config::free(config);
  }

  SessionState& session;
  const Sexp& instruction;
  const Command& command;
};

}  // namespace

template <class Api>
void InstructionParser<Api>::parse(SessionState& session, const Sexp& instruction) {
  using I = Interpreter<Api>;
  // Order matters where shapes overlap: the empty list e is also a list l, so declare-fun with no
  // parameters must be tried first, and set-info with two atoms comes before the star.
  static constexpr CommandRow<I> table[] = {
      {"context", "ax", &I::context},
      {"reset", "*", &I::reset},
      {"echo", "a", &I::echo},
      {"exit", "", &I::exit},
      {"set-option", "aa", &I::set_option},
      {"get-option", "a", &I::get_option},
      {"set-info", "aa", &I::set_info},
      {"set-info", "*", &I::ignore_info},
      {"get-info", "a", &I::get_info},
      {"set-logic", "a", &I::set_logic},
      {"new-context", "", &I::new_context},
      {"declare-sort", "sa*", &I::declare_sort},
      {"define-sort", "sex", &I::define_sort},
      {"declare-const", "sx", &I::declare_const},
      {"declare-fun", "sex", &I::declare_nullary},
      {"declare-fun", "slx", &I::declare_fun},
      {"define-fun", "slxx", &I::define_fun},
      {"define-fun-rec", "*", &I::unsupported},
      {"define-funs-rec", "*", &I::unsupported},
      {"declare-datatype", "*", &I::unsupported},
      {"declare-datatypes", "*", &I::unsupported},
  };
  if (session.exited) raise_smt2("The session ended before %a", Ext::pp_sexp, instruction);
  const Command command(instruction);
  I interpreter{session, instruction, command};
  if (dispatch(interpreter, table, command)) return;
  // A known name with the wrong arguments ends here too: (set-logic) finds no row, and the context
  // commands raise for it.
  ContextCommands<Api>::run(session, 0, instruction, command);
}

NORVI_SMT2_INSTANTIATE(InstructionParser);

}  // namespace Norvi2::SMT2
