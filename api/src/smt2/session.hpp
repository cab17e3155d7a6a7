// Everything that one command leaves for the next. Creating a session initialises the library, so
// only the newest one may be used.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "format/format.hpp"
#include "smt2/variables.hpp"

namespace Norvi2::SMT2 {

struct ScriptContext {
  std::shared_ptr<Ext::LoggedContext> context;
  // The answer of its last check, until its assertions change.
  smt_status_t answer = STATUS_IDLE;
};

struct SessionState {
  int verbosity = 0;
  param_t* params = nullptr;
  HStrings<std::string> info_table;
  HStrings<std::string> option_table;
  HStrings<type_t> sort_table;
  symbol_table symbols;
  // The last model shown. It belongs to the context `cached_from`.
  std::optional<Ext::SupportedModel> cached_model;
  std::shared_ptr<Low::Types::HTerms<std::monostate>> declared_constants;
  size_t cached_from = 0;
  // The script numbers its own contexts, so that it cannot reach those of the program that runs it.
  std::vector<ScriptContext> contexts;
  bool exited = false;
};

// Prints on the standard output, if the verbosity reaches the level.
template <class... Args>
void print(int verbosity, int level, std::string_view format, const Args&... args) {
  if (verbosity >= level) Format::printf(format, args...);
}

template <class Api>
struct Sessions {
  using t = SessionState;

  static void set_logic(const std::optional<std::string>& logic,
                        const typename Api::Config::t& config);
  static t create(int verbosity = 0);
  static void exit(t& session);
  // Resets the library and drops every handle. Options and infos stay.
  static void reset(t& session);
  static void drop_cached_model(t& session);
};

}  // namespace Norvi2::SMT2
