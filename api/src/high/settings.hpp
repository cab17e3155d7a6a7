// Configurations of contexts, and parameters of searches.
#pragma once

#include <optional>

#include "high/glue.hpp"

namespace Norvi2::High {

// A configuration is a raw pointer: the caller gets it from `malloc`, adjusts it with `set` or
// `default_`, and gives it back through `free_config`.
template <class EH>
struct ConfigModule {
  static auto malloc() { return EH::return_ptr(norvi_new_config()); }
  static constexpr auto free_config = norvi_free_config;
  static auto set(ctx_config_t* config, const std::string& name, const std::string& value) {
    return Glue<EH>::toUnit(norvi_set_config(config, name.c_str(), value.c_str()));
  }
  // With no logic given, the library receives the name "NONE" rather than a null pointer.
  static auto default_(ctx_config_t* config, const std::optional<std::string>& logic = {}) {
    return Glue<EH>::toUnit(
        norvi_default_config_for_logic(config, logic ? logic->c_str() : "NONE"));
  }
};

// Follows the same pattern for search parameters. `free_param_record` and
// `default_params_for_context` are the library's own functions, so the policy checks nothing about
// them.
template <class EH>
struct ParamModule {
  static auto malloc() { return EH::return_ptr(norvi_new_param_record()); }
  static constexpr auto free_param_record = norvi_free_param_record;
  static constexpr auto default_params_for_context = norvi_default_params_for_context;
  static auto set(param_t* param, const std::string& name, const std::string& value) {
    return Glue<EH>::toUnit(norvi_set_param(param, name.c_str(), value.c_str()));
  }
};

}  // namespace Norvi2::High
