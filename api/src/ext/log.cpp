/*
 * Renders the log as commands in the style of SMT-LIB. CommandRenderer has an overload for each
 * kind of entry, and the one for ContextAction visits the action inside with the same renderer.
 * Actions renders single entries and can put one in front of a script, while GlobalLog passes the
 * whole log of one error handling to script_of. Rendering reads handles through the library, so
 * the logged terms and types must still exist.
 */
#include "ext/log.hpp"

#include "ext/script.hpp"
#include "ext/state.hpp"
#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

using A = ActionForms;

// Used as a visitor for log entries and for the actions within them. A new kind of either needs an
// overload here, or std::visit does not compile.
template <class EH>
struct CommandRenderer {
  TermRenderer<EH> render;

  Sexp operator()(A::GetStatus) { return sexp("get-status"); }
  Sexp operator()(A::ResetAssertions) { return sexp("reset-assertions"); }
  Sexp operator()(A::Push) { return sexp("push"); }
  Sexp operator()(A::Pop) { return sexp("pop"); }
  Sexp operator()(A::AssertBlockingClause) { return sexp("assert-blocking-clause"); }
  Sexp operator()(A::Stop) { return sexp("stop"); }
  Sexp operator()(A::GetUnsatCore) { return sexp("get-unsat-core"); }
  Sexp operator()(A::GetUnsatModelInterpolant) { return sexp("get-unsat-model-interpolant"); }
  Sexp operator()(const A::EnableOption& a) { return set_option(a.name, "true"); }
  Sexp operator()(const A::DisableOption& a) { return set_option(a.name, "false"); }
  Sexp operator()(A::AssertFormula a) { return render.terms("assert", {a.formula}); }
  // Formulas asserted together stay together in one assert command, as they were one call.
  Sexp operator()(const A::AssertFormulas& a) { return render.terms("assert", a.formulas); }
  Sexp operator()(A::CheckSat) { return sexp("check-sat"); }
  Sexp operator()(A::GetModel) { return sexp("get-model"); }

  Sexp operator()(const A::CheckSatAssuming& a) {
    return render.terms("check-sat-assuming", a.assumptions);
  }

  Sexp operator()(const A::CheckSatAssumingModel& a) {
    return sexp("check-sat-assuming-model", {Snapshots<EH>::to_sexp(*a.smodel, render.arrays())});
  }

  Sexp operator()(const A::DeclareSort& e) {
    // The 0 is the number of sort parameters, and an uninterpreted sort has none. A cardinality
    // follows as an extra argument that standard SMT-LIB lacks: a sort T of 5 elements gives
    // (declare-sort T 0 5).
    Sexps arguments{render.type(e.type), atom("0")};
    if (e.cardinality) arguments.push_back(atom(*e.cardinality));
    return sexp("declare-sort", std::move(arguments));
  }

  // Takes the entry by value because it splits a function type in place. The children of a
  // function type end with its range, so for f from Int to Bool they are Int and Bool; Bool is
  // moved into e.type, and the result is (declare-fun f (Int) Bool). If either test fails, the
  // domain is empty and the type is written whole.
  Sexp operator()(A::DeclareFun e) {
    std::vector<type_t> domain;
    if (HighType<EH>::is_function(e.type) && render.is_function(e.term)) {
      domain = HighType<EH>::children(e.type);
      e.type = domain.back();
      domain.pop_back();
    }
    const Sexp arguments = list(List::map([&](type_t t) { return render.type(t); }, domain));
    return sexp("declare-fun",
                {leaf<HighTerm<EH>>(e.term, library_text<EH>), arguments, render.type(e.type)});
  }

  // With names on, a definition would define its name as itself.
  Sexp operator()(const A::DefineSort& e) {
    // Has to stay in scope until the type is rendered, so the result is built before this local is
    // destroyed.
    const Setting names(use_type_names, false);
    return sexp("define-sort", {Sexp::symbol(e.name), list({}), render.type(e.type)});
  }

  Sexp operator()(const A::DefineFun& e) {
    const Setting names(use_term_names, false);
    const auto [variables, body] = as_lambda<EH>(e.term);
    // The logged type of a lambda is its function type, but define-fun wants the type of the body
    // once the variables are listed as parameters. For a lambda over an Int x with body (> x 0),
    // that is Bool.
    const type_t result = variables.empty() ? e.type : HighTerm<EH>::type_of_term(body);
    return sexp("define-fun", {Sexp::symbol(e.name), render.parameters(variables),
                               render.type(result), render.term(body)});
  }

  Sexp operator()(const A::CheckSatWithInterpolation& e) {
    const Sexp mode = atom(e.build_model ? "build_model" : "no_build_model");
    // Both context ids are written, even 0, because the command concerns two contexts. With ids 0
    // and 1 and a model wanted, it reads (check-sat-with-interpolation build_model 0 1).
    return sexp("check-sat-with-interpolation", {mode, atom(e.id_a), atom(e.id_b)});
  }

  // The earlier script was rendered before the collection, so its commands are nested here as they
  // are, without reading any handles.
  Sexp operator()(const A::GarbageCollect& e) { return sexp("garbage-collect", e.earlier); }

  Sexp operator()(const A::NewContext& e) {
    // The id is not written in either form.
    return e.logic ? sexp("set-logic", {atom(*e.logic)}) : sexp("new-context");
  }

  Sexp operator()(const A::ContextAction& e) {
    const Sexp command = std::visit(*this, e.action);
    // Context 0 is the default and its commands stand bare. A push on context 2 becomes (context 2
    // (push)). A log reduced to one context uses id 0 for the same effect.
    return e.id == 0 ? command : sexp("context", {atom(e.id), command});
  }

  static Sexp set_option(const std::string& name, const char* value) {
    return sexp("set-option", {atom(name), atom(value)});
  }
};

}  // namespace

template <class EH>
Sexp Actions<EH>::to_sexp(const log_entry& entry, const OptionalArrays& arrays) {
  return std::visit(CommandRenderer<EH>{TermRenderer<EH>(arrays)}, entry);
}

// Putting each entry in front suits a log that is read from the newest entry to the oldest: the
// finished script then runs from oldest to newest.
template <class EH>
Script Actions<EH>::to_sexp(Script commands, const log_entry& entry, const OptionalArrays& arrays) {
  commands.insert(commands.begin(), to_sexp(entry, arrays));
  return commands;
}

// Returns the live log and not a copy, so later operations show through the reference, and a
// garbage collection replaces its contents.
template <class EH>
const Log& GlobalLog<EH>::log() {
  return state<EH>().log;
}

template <class EH>
Script GlobalLog<EH>::to_sexp(const OptionalArrays& arrays) {
  return script_of<EH>(log(), arrays);
}

template <class EH>
void GlobalLog<EH>::pp_log(Format::Formatter& out) {
  pp_script(out, to_sexp());
}

NORVI_EXT_INSTANTIATE(Actions);
NORVI_EXT_INSTANTIATE(GlobalLog);

}  // namespace Norvi2::Ext
