/*
 * Ties the session's state to the lifetime of the library's own objects. create and reset first
 * initialise or reset the library, then fill the state with new tables and a new parameter record.
 * exit goes the other way: it releases the cached model and the parameters while the library still
 * runs, and only then shuts it down.
 */
#include "smt2/session.hpp"

namespace Norvi2::SMT2 {
namespace {

// The library has just discarded its objects, so there is nothing to release.
template <class Api>
void start_afresh(SessionState& session) {
  session.sort_table = {};
  session.symbols = Variables::init();
  session.cached_model.reset();
  session.contexts.clear();
  session.params = Api::Param::malloc();
}

}  // namespace

// No logic at all, or "all", leaves the configuration as it is. Apart from "mcsat", other names go
// through default_, and "none" does so without passing a logic.
template <class Api>
void Sessions<Api>::set_logic(const std::optional<std::string>& logic,
                              const typename Api::Config::t& config) {
  if (logic == "mcsat") {
    Api::Config::set(config, "solver-type", "mcsat");
    Api::Config::set(config, "model-interpolation", "true");
  } else if (logic == "none") {
    Api::Config::default_(config);
  } else if (logic && logic != "all") {
    Api::Config::default_(config, logic);
  }
}

template <class Api>
SessionState Sessions<Api>::create(int verbosity) {
  print(verbosity, 1, "Now initialising Norvi version %s@,", Api::Global::version);
  Api::Global::init();
  print(verbosity, 1, "Init done@,");
  SessionState session;
  session.verbosity = verbosity;
  session.declared_constants = Api::Global::template hTerms_create<std::monostate>(10);
  start_afresh<Api>(session);
  return session;
}

template <class Api>
void Sessions<Api>::exit(t& session) {
  drop_cached_model(session);
  Api::Param::free_param_record(std::exchange(session.params, nullptr));
  Api::Global::exit();
  session.exited = true;
}

template <class Api>
void Sessions<Api>::reset(t& session) {
  Api::Global::reset();
  start_afresh<Api>(session);
}

template <class Api>
void Sessions<Api>::drop_cached_model(t& session) {
  // The field is emptied before the model is freed, so a second call finds nothing to free.
  if (const auto model = std::exchange(session.cached_model, {})) Api::SModel::free(*model);
}

NORVI_SMT2_INSTANTIATE(Sessions);

}  // namespace Norvi2::SMT2
