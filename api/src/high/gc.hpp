// Reference counts and garbage collection.
#pragma once

#include "high/global.hpp"

namespace Norvi2::High {

// Exposes the library's term and type counts, its reference counts and its collector. Collect
// through garbage_collect rather than the C function, because it also runs the hooks registered
// with the GlobalModule of the same EH and Tag.
template <class EH, class Tag = void>
struct GCModule {
  static Int num_terms() { return norvi_num_terms(); }
  static Int num_types() { return norvi_num_types(); }
  static constexpr Action<EH, norvi_incref_term> incref_term{};
  static constexpr Action<EH, norvi_decref_term> decref_term{};
  static constexpr Action<EH, norvi_incref_type> incref_type{};
  static constexpr Action<EH, norvi_decref_type> decref_type{};
  static Int num_posref_terms() { return norvi_num_posref_terms(); }
  static Int num_posref_types() { return norvi_num_posref_types(); }

  static void garbage_collect(TermList terms, TypeList types, bool keep_named) {
    norvi_garbage_collect(terms.data(), terms.count(), types.data(), types.count(), keep_named);
    // Must follow the collection, so that hooks see its outcome.
    GlobalModule<EH, Tag>::run_cleanup(cleanup_event::GC);
  }
};

}  // namespace Norvi2::High
