// The life of the tables: reference counts, mark-and-sweep collection, and starting afresh.
#pragma once

#include <vector>

#include "terms/term.hpp"

namespace norvi {

struct Roots {
  Terms terms;
  std::vector<Type> types;
};

/// Empties the tables of types, terms, names and counts. They are usable from the start and after
/// every reset.
void reset_tables();

uint32_t num_terms();
uint32_t num_types();

/// Decrementing a count of zero fails.
void incref(Term t);
void decref(Term t);
void incref(Type type);
void decref(Type type);
uint32_t num_referenced_terms();
uint32_t num_referenced_types();

/// A reclaimed handle is used again, so nothing else may keep one across this call.
void collect_garbage(Roots roots, bool keep_named);

/// Counts the collections and resets: a cache of handles made under another count is void.
uint64_t num_reclaims();

}  // namespace norvi
