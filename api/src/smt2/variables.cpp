/*
 * Resolves names through two layers, a table's own local map first and then the permanent table
 * that its copies share.
 */
#include "smt2/variables.hpp"

namespace Norvi2::SMT2 {

symbol_table Variables::init() { return {std::make_shared<HStrings<term_t>>(), {}}; }

// The table comes in by value, so the caller's locals stay as they were.
symbol_table Variables::add(t symbols, const Bindings& bindings) {
  for (const auto& [name, term] : bindings) symbols.local[name] = term;
  return symbols;
}

// Writes through the shared pointer, so even a const table changes, and its copies with it.
void Variables::permanently_add(const t& symbols, const std::string& name, term_t term) {
  symbols.permanent->add(name, term);
}

bool Variables::mem(const t& symbols, const std::string& name) {
  return find_opt(symbols, name).has_value();
}

term_t Variables::find(const t& symbols, const std::string& name) {
  if (const auto term = find_opt(symbols, name)) return *term;
  throw Common::Not_found();
}

std::optional<term_t> Variables::find_opt(const t& symbols, const std::string& name) {
  const auto local = symbols.local.find(name);
  return local != symbols.local.end() ? local->second : symbols.permanent->find_opt(name);
}

}  // namespace Norvi2::SMT2
