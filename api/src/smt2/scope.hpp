// The names bound by the lets and quantifiers around a subterm. There is one table, and leaving a
// binder undoes what it bound, so neither costs more than its own bindings.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "norvi.h"

namespace Norvi2::SMT2 {

// The names are only borrowed.
class Scope {
 public:
  size_t size() const { return trail_.size(); }

  std::optional<term_t> find(std::string_view name) const {
    const auto slot = slots_.find(name);
    return slot == slots_.end() ? std::nullopt : slot->second;
  }

  void bind(std::string_view name, term_t term) {
    Slot& slot = slots_[name];
    trail_.emplace_back(&slot, std::exchange(slot, term));
  }

  void shrink_to(size_t size) {
    for (; trail_.size() > size; trail_.pop_back()) *trail_.back().first = trail_.back().second;
  }

 private:
  using Slot = std::optional<term_t>;

  std::unordered_map<std::string_view, Slot> slots_;
  // Each slot that was written, with what it held before.
  std::vector<std::pair<Slot*, Slot>> trail_;
};

}  // namespace Norvi2::SMT2
