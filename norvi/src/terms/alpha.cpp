#include "terms/alpha.hpp"

#include <map>
#include <utility>

#include "terms/functions.hpp"
#include "terms/general.hpp"
#include "terms/substitution.hpp"
#include "terms/term_table.hpp"

namespace norvi::alpha {
namespace {

/// A variable for each type and position in a binder, which nothing outside this file ever sees.
std::map<std::pair<Type, size_t>, Term> placeholders;
/// By the placeholders and then the body over them.
std::map<Terms, Term> representatives;
/// Representatives that outlived a collection. Their keys did not, and are made again when needed.
Terms survivors;

Terms key_of(Term forall) {
  const TermSpan variables = bound_variables(forall);
  Terms key;
  for (Term v : variables) {
    Term& placeholder = placeholders[{v.type(), key.size()}];
    if (placeholder.is_null()) placeholder = new_variable(v.type());
    key.push_back(placeholder);
  }
  const Term body = Substitution(variables, key)(forall.children().back());
  key.push_back(body);
  return key;
}

}  // namespace

Term representative(Term forall) {
  if (forall.children().back().has(kQuantifiers)) return forall;
  for (Term t : std::exchange(survivors, {})) representatives.emplace(key_of(t), t);
  return representatives.try_emplace(key_of(forall), forall).first->second;
}

void forget_reclaimed() {
  for (const auto& [key, t] : representatives) survivors.push_back(t);
  std::erase_if(survivors, [](Term t) { return !term_table::is_live(t); });
  placeholders.clear();
  representatives.clear();
}

}  // namespace norvi::alpha
