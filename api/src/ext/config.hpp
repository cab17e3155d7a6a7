// A library configuration cannot be read back, so this one keeps a copy of what it was told.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ext/base.hpp"

namespace Norvi2::Ext {

struct Configuration {
  ctx_config_t* config;
  Common::HStrings<std::string> options = {};
  // The last logic asked for that only MCSAT handles.
  std::optional<std::string> logic = {};
  bool mcsat = false;
};

template <class EH>
struct Configs {
  using t = std::shared_ptr<Configuration>;

  static t malloc();
  // Releases the library's part; the rest stays readable.
  static void free(const t& config);
  static void set(const t& config, const std::string& name, const std::string& value);
  static void default_(const t& config, const std::optional<std::string>& logic = {});
  static std::string get(const t& config, const std::string& name);
  static std::vector<std::pair<std::string, std::string>> options(const t& config);
};

}  // namespace Norvi2::Ext
