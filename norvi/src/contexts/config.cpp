#include "contexts/config.hpp"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "base/failure.hpp"

namespace norvi {
namespace {

using Words = std::initializer_list<std::string_view>;

bool is_among(std::string_view word, Words words) {
  return std::ranges::find(words, word) != words.end();
}

/// Whether the value is `chosen`, given that it must be that or one of the others.
bool selects(std::string_view value, std::string_view chosen, Words others) {
  if (value != chosen && !is_among(value, others))
    throw Failure{.code = CTX_INVALID_PARAMETER_VALUE};
  return value == chosen;
}

void require_name(bool is_known) {
  if (!is_known) throw Failure{.code = CTX_UNKNOWN_PARAMETER};
}

void skip(std::string_view& text, std::string_view prefix) {
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

/// SMT-LIB spells a logic as its theories in a fixed order.
bool is_logic(std::string_view name) {
  if (is_among(name, {"ALL", "NONE"})) return true;
  skip(name, "QF_");
  if (name == "AX") return true;
  if (is_among(name, {"", "A"})) return false;
  for (std::string_view theory : {"A", "UF", "BV"}) skip(name, theory);
  return is_among(name, {"", "IDL", "RDL", "LIA", "LRA", "LIRA", "NIA", "NRA", "NIRA"});
}

}  // namespace

void Config::set(std::string_view name, std::string_view value) {
  if (name == "solver-type") {
    solver_type = selects(value, "mcsat", {"dpllt"}) ? SolverType::Mcsat : SolverType::Dpllt;
  } else if (name == "model-interpolation") {
    model_interpolation = selects(value, "true", {"false"});
  } else {
    require_name(name == "mode");
    one_shot = selects(value, "one-shot", {"multi-checks", "push-pop", "interactive"});
  }
}

void Config::set_defaults_for(std::string_view logic) {
  if (!is_logic(logic)) throw Failure{.code = CTX_UNKNOWN_LOGIC};
  const bool is_mcsat = is_among(logic, {"QF_NRA", "QF_NIA", "QF_NIRA", "QF_UFNRA", "QF_UFNIA",
                                         "QF_ANIA", "QF_AUFNIA", "QF_AUFBVNIA"});
  solver_type = is_mcsat ? SolverType::Mcsat : SolverType::Dpllt;
}

void Options::set(std::string_view name, bool value) {
  require_name(name == "verify-models");
  verify_models = value;
}

void Parameters::set(std::string_view name, std::string_view value) {
  require_name(name == "interpolation-rounds");
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    throw Failure{.code = CTX_INVALID_PARAMETER_VALUE};
  interpolation_rounds = number;
}

}  // namespace norvi
