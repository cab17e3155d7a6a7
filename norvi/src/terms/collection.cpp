/*
 * Counts references to terms and types and reclaims what nothing refers to. A collection adds the
 * counted handles, and on request the named ones, to the caller's roots, sweeps the terms and then
 * the types, and prunes the names last. Terms are counted in their positive form, so t and !t
 * share one count.
 */
#include "terms/collection.hpp"

#include <map>

#include "base/failure.hpp"
#include "terms/alpha.hpp"
#include "terms/names.hpp"
#include "terms/term_table.hpp"
#include "terms/type_table.hpp"

namespace norvi {
namespace {

// Only positive counts are kept.
std::map<Term, uint64_t> term_counts;
std::map<Type, uint64_t> type_counts;
uint64_t reclaims = 0;

template <class Handle>
void decrement(std::map<Handle, uint64_t>& counts, Handle handle, const Failure& if_zero) {
  // A missing entry is a count of zero. Erasing an entry that reaches zero lets the size of the
  // map serve as the number of referenced handles.
  const auto count = counts.find(handle);
  if (count == counts.end()) throw if_zero;
  if (--count->second == 0) counts.erase(count);
}

template <class Handle>
void append(std::vector<Handle>& handles, const std::vector<Handle>& more) {
  handles.insert(handles.end(), more.begin(), more.end());
}

}  // namespace

void reset_tables() {
  ++reclaims;
  term_counts.clear();
  type_counts.clear();
  term_names() = {};
  type_names() = {};
  term_table::reset();
  alpha::forget_reclaimed();
  type_table::reset();
}

uint32_t num_terms() { return term_table::size(); }
uint32_t num_types() { return type_table::size(); }

void incref(Term t) { ++term_counts[t.positive()]; }
void incref(Type type) { ++type_counts[type]; }

void decref(Term t) {
  decrement(term_counts, t.positive(), {.code = BAD_TERM_DECREF, .term1 = t.handle()});
}

void decref(Type type) {
  decrement(type_counts, type, {.code = BAD_TYPE_DECREF, .type1 = type.handle()});
}

uint32_t num_referenced_terms() { return term_counts.size(); }
uint32_t num_referenced_types() { return type_counts.size(); }

void collect_garbage(Roots roots, bool keep_named) {
  ++reclaims;
  for (const auto& [t, count] : term_counts) roots.terms.push_back(t);
  for (const auto& [type, count] : type_counts) roots.types.push_back(type);
  if (keep_named) {
    append(roots.terms, term_names().named());
    append(roots.types, type_names().named());
  }
  // The term sweep returns types that must survive with the kept terms. It has to run first, or
  // the type sweep would not have them among its roots.
  append(roots.types, term_table::keep_only(std::move(roots.terms)));
  type_table::keep_only(std::move(roots.types));
  alpha::forget_reclaimed();
  // Liveness is asked after both sweeps, so names of reclaimed handles go, which matters when
  // keep_named is false.
  term_names().forget_if([](Term t) { return !term_table::is_live(t); });
  type_names().forget_if([](Type type) { return !type_table::is_live(type); });
}

uint64_t num_reclaims() { return reclaims; }

}  // namespace norvi
