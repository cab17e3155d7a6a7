// All that one instance remembers, in one place so that one hook keeps it in step with the library.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "ext/context.hpp"
#include "ext/ext_term_forms.hpp"

namespace Norvi2::Ext {

template <class Value>
using HandleMap = std::unordered_map<int32_t, Value>;

struct Purified {
  HandleMap<int32_t> to_var;
  HandleMap<int32_t> to_body;
};

// These hold handles, which any cleanup event may give a new meaning.
struct Caches {
  Purified pure_types;
  Purified pure_terms;
  HandleMap<Notation> type_notations;
  HandleMap<Notation> term_notations;
  // Keyed by the term sought and the term searched, in one word.
  std::unordered_map<uint64_t, bool> is_free_table;
  HandleMap<TermSet> fv_table;
  HandleMap<ExtTermForms::t> reveal_table;
  // The latest snapshot taken over each support.
  std::map<Terms, Shared<ModelSnapshot>> snapshots;
};

struct Declared {
  // How many default names have been given.
  int count = 0;
  // Oldest first. Absent once a garbage collection may have reclaimed some.
  std::optional<std::vector<int32_t>> handles{std::in_place};
};

struct State {
  Caches caches;
  Log log;
  // A context's id is its position.
  std::vector<std::shared_ptr<LoggedContext>> registry;
  Declared terms;
  Declared types;
};

template <class EH>
State& state();

}  // namespace Norvi2::Ext
