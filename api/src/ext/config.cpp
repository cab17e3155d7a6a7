/*
 * Keeps, beside the library's own configuration, a record that set and default_ update before they
 * pass the same choice on, and from which get and options answer without asking the library.
 */
#include "ext/config.hpp"

#include <algorithm>
#include <string_view>

namespace Norvi2::Ext {
namespace {

constexpr std::string_view mcsat_logics[] = {"QF_NRA",   "QF_NIA",  "QF_NIRA",   "QF_UFNRA",
                                             "QF_UFNIA", "QF_ANIA", "QF_AUFNIA", "QF_AUFBVNIA"};

}  // namespace

template <class EH>
auto Configs<EH>::malloc() -> t {
  return std::make_shared<Configuration>(Configuration{HighAPI<EH>::Config::malloc()});
}

template <class EH>
void Configs<EH>::free(const t& config) {
  HighAPI<EH>::Config::free_config(config->config);
}

template <class EH>
void Configs<EH>::set(const t& config, const std::string& name, const std::string& value) {
  config->options.replace(name, value);
  // Any value other than mcsat switches the flag off, while other option names leave it as it was.
  if (name == "solver-type") config->mcsat = value == "mcsat";
  HighAPI<EH>::Config::set(config->config, name, value);
}

template <class EH>
void Configs<EH>::default_(const t& config, const std::optional<std::string>& logic) {
  // With no logic, or one outside the table, the flag is cleared, even if set had turned it on.
  config->mcsat = logic && std::ranges::count(mcsat_logics, *logic) > 0;
  if (config->mcsat) config->logic = logic;
  HighAPI<EH>::Config::default_(config->config, logic);
}

template <class EH>
std::string Configs<EH>::get(const t& config, const std::string& name) {
  return config->options.find(name);
}

template <class EH>
std::vector<std::pair<std::string, std::string>> Configs<EH>::options(const t& config) {
  return config->options.to_list();
}

NORVI_EXT_INSTANTIATE(Configs);

}  // namespace Norvi2::Ext
