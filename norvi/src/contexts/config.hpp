// What a caller may set by name: a context's configuration and options, and a check's parameters.
// A name or value that is not known fails and changes nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace norvi {

/// It decides what a context offers. The engine is chosen by the assertions.
struct Config {
  enum class SolverType { Dpllt, Mcsat };

  SolverType solver_type = SolverType::Dpllt;
  bool model_interpolation = true;
  /// No push, and no assertion after the first check.
  bool one_shot = false;

  void set(std::string_view name, std::string_view value);
  void set_defaults_for(std::string_view logic);
};

struct Options {
  /// Evaluate the assertions in every model, and answer unknown if one is false.
  bool verify_models = false;

  void set(std::string_view name, bool value);
};

struct Parameters {
  /// Outside the reals, projections may never cover the assertions. After this many of them, a
  /// model interpolant is finished with bounds at the model's values. Each round costs one brief
  /// check, which gives up where a full one would go on, and one projection.
  uint32_t interpolation_rounds = 64;

  void set(std::string_view name, std::string_view value);
};

}  // namespace norvi
