/*
 * Replaces parts of a type or term with fresh uninterpreted variables and remembers which variable
 * stands for which body. Both directions of that mapping live in the shared caches, one pair of
 * tables for types and one for terms. purify does no work itself: it returns a computation that
 * rewrites the root when run and puts its new definitions in front of those it is given. While the
 * tables last, a body keeps its variable, so only the run that created the variable lists its
 * definition.
 */
#include "ext/purification.hpp"

#include "ext/bottom_up.hpp"
#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

template <class Create>
std::pair<int32_t, bool> variable_of(Purified& tables, int32_t body, const Create& create) {
  // The flag in the result tells whether the variable was made by this call. create() runs before
  // either table is touched, so a failure there leaves both unchanged.
  if (const auto known = tables.to_var.find(body); known != tables.to_var.end()) {
    return {known->second, false};
  }
  const int32_t variable = create();
  tables.to_body[variable] = body;
  tables.to_var[body] = variable;
  return {variable, true};
}

// A handle that is not a known variable is returned as it is, which also suits the symbols that
// get_var leaves unreplaced.
int32_t body_of(const Purified& tables, int32_t variable) {
  const auto known = tables.to_body.find(variable);
  return known == tables.to_body.end() ? variable : known->second;
}

template <class Module, class Variables>
Purifier::Computation purification(Purifier::Keep keep, int32_t root) {
  return [keep = std::move(keep), root](std::vector<Purifier::Definition> earlier) {
    std::vector<Purifier::Definition> created;
    // A part that `keep` accepts gets no variable, and the empty result leaves it to rewrite().
    const int32_t pure = rewrite<Module>(root, [&](int32_t part) -> std::optional<int32_t> {
      if (keep(part)) return std::nullopt;
      const auto [variable, is_new] = Variables::get_var(part);
      if (is_new) created.emplace_back(variable, part);
      return variable;
    });
    // Latest definition first: d1 and then d2 created on top of an earlier d0 gives d2, d1, d0.
    earlier.insert(earlier.begin(), created.rbegin(), created.rend());
    return std::pair(pure, std::move(earlier));
  };
}

}  // namespace

template <class EH>
std::pair<type_t, bool> TypePurifier<EH>::get_var(type_t body) {
  // An uninterpreted type is already as simple as a variable, so it stands for itself and enters
  // no table.
  if (HighType<EH>::is_uninterpreted(body)) return {body, false};
  return variable_of(state<EH>().caches.pure_types, body, [body] {
    return HighType<EH>::new_uninterpreted("tpure_" + std::to_string(body));
  });
}

template <class EH>
type_t TypePurifier<EH>::get_body(type_t variable) {
  return body_of(state<EH>().caches.pure_types, variable);
}

template <class EH>
Purifier::Computation TypePurifier<EH>::purify(Keep keep, type_t type) {
  return purification<HighType<EH>, TypePurifier>(std::move(keep), type);
}

template <class EH>
std::pair<term_t, bool> TermPurifier<EH>::get_var(term_t body,
                                                  const std::function<type_t(type_t)>& map_type) {
  const type_t own_type = HighTerm<EH>::type_of_term(body);
  // An empty map_type leaves the type as it is.
  const type_t type = map_type ? map_type(own_type) : own_type;
  const auto constructor = HighTerm<EH>::constructor(body);
  if (constructor == NORVI_VARIABLE) {
    // Replacing a bound variable would detach it from its binder. The exception policy is named
    // outright, so this is raised as an exception whatever EH is.
    ExceptionsErrorHandling::raise_bindings_error("Cannot purify possibly bound variable %s",
                                                  HighAPI<EH>::PP::term_string(body));
  }
  if (constructor == NORVI_UNINTERPRETED_TERM && type == own_type) return {body, false};
  return stand_in(body, type);
}

template <class EH>
std::pair<term_t, bool> TermPurifier<EH>::stand_in(term_t body, type_t type) {
  // The table is keyed by the body alone, so `type` matters only when the variable is first made.
  return variable_of(state<EH>().caches.pure_terms, body, [&] {
    // From the name itself, as the library's text of it may have bars.
    const bool is_symbol = HighTerm<EH>::constructor(body) == NORVI_UNINTERPRETED_TERM;
    // A symbol x gives pure_x, while a compound term with handle 57 gives pure_57. A symbol
    // without a name falls back on the library's text.
    const auto suffix =
        is_symbol ? name_of<HighTerm<EH>>(body).value_or(HighAPI<EH>::PP::term_string(body))
                  : std::to_string(body);
    return HighTerm<EH>::new_uninterpreted(type, "pure_" + suffix);
  });
}

template <class EH>
term_t TermPurifier<EH>::get_body(term_t variable) {
  return body_of(state<EH>().caches.pure_terms, variable);
}

template <class EH>
Purifier::Computation TermPurifier<EH>::purify(Keep keep, term_t term) {
  return purification<HighTerm<EH>, TermPurifier>(std::move(keep), term);
}

NORVI_EXT_INSTANTIATE(TypePurifier);
NORVI_EXT_INSTANTIATE(TermPurifier);

}  // namespace Norvi2::Ext
