// The names that a term may use: what the script declared or defined, under the local ones.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "smt2/base.hpp"

namespace Norvi2::SMT2 {

struct symbol_table {
  // Shared by every copy.
  std::shared_ptr<HStrings<term_t>> permanent;
  std::map<std::string, term_t> local;
};

struct Variables {
  using t = symbol_table;
  using Bindings = std::vector<std::pair<std::string, term_t>>;

  static t init();
  // A later binding hides an earlier one.
  static t add(t symbols, const Bindings& bindings);
  static void permanently_add(const t& symbols, const std::string& name, term_t term);
  static bool mem(const t& symbols, const std::string& name);
  static term_t find(const t& symbols, const std::string& name);
  static std::optional<term_t> find_opt(const t& symbols, const std::string& name);
};

}  // namespace Norvi2::SMT2
