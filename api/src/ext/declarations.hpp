// A script can only be replayed if it declares its symbols, so making or naming one is logged.
#pragma once

#include <string>

#include "ext/base.hpp"

namespace Norvi2::Ext {

// A symbol made without a name is called x1, x2 and so on. A name that SMT-LIB cannot write, with a
// bar or a backslash in it, is refused.
template <class EH>
struct Declarations {
  static term_t declare_term(type_t type, const std::optional<std::string>& name);
  static type_t declare_type(const std::optional<std::string>& name,
                             std::optional<int> cardinality);
  // Newest first. After a garbage collection they throw std::invalid_argument.
  static Terms declared_terms();
  static std::vector<type_t> declared_types();
  static void define_term(term_t term, const std::string& name);
  static void define_type(type_t type, const std::string& name);
  static void garbage_collect(const Terms& terms, const std::vector<type_t>& types, bool keep_named,
                              bool record);
};

}  // namespace Norvi2::Ext
