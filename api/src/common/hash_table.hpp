// A hash table in which a key may have several bindings: adding one hides the older, and removing
// it uncovers that again.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/failures.hpp"
#include "format/format.hpp"

namespace Norvi2::Common {

// Each key maps to its newest value and a stack of the values that one hides. An entry exists only
// while the key is bound, so finding the key in the map is enough to know that it has a value.
template <class Key, class Value>
class HashTable {
 public:
  static HashTable create(size_t initial_size) {
    HashTable table;
    table.bindings_.reserve(initial_size);
    return table;
  }

  void add(const Key& key, Value value) {
    ++length_;
    if (const auto entry = bindings_.find(key); entry != bindings_.end()) {
      // The value that was newest goes to the back of hidden, which is where remove takes from.
      // Adding 1, 2 and 3 under one key leaves newest 3 and hidden {1, 2}; one remove then gives
      // newest 2 and hidden {1}.
      entry->second.hidden.push_back(std::exchange(entry->second.newest, std::move(value)));
    } else {
      bindings_.emplace(key, Bindings{std::move(value), {}});
    }
  }

  void replace(const Key& key, Value value) {
    if (const auto entry = bindings_.find(key); entry != bindings_.end()) {
      // Only the newest value is overwritten: the hidden ones stay, and the length does not
      // change.
      entry->second.newest = std::move(value);
    } else {
      add(key, std::move(value));
    }
  }

  /// The newest binding, or null. It stays in place until its own key changes.
  const Value* lookup(const Key& key) const {
    // An unordered_map does not move its elements when it grows, so the pointer outlives additions
    // under other keys.
    const auto entry = bindings_.find(key);
    return entry == bindings_.end() ? nullptr : &entry->second.newest;
  }

  const Value& find(const Key& key) const {
    if (const Value* value = lookup(key)) return *value;
    throw Not_found();
  }

  std::optional<Value> find_opt(const Key& key) const {
    const Value* value = lookup(key);
    return value ? std::optional(*value) : std::nullopt;
  }

  std::optional<Value> get(const Key& key) const { return find_opt(key); }
  Value get_or(const Key& key, Value otherwise) const { return get(key).value_or(otherwise); }

  template <class Compute>
  const Value& get_or_add(const Key& key, Compute compute) {
    if (const Value* value = lookup(key)) return *value;
    // The value is computed before the key is added, so if compute throws, this call adds nothing.
    add(key, compute(key));
    return find(key);
  }

  bool mem(const Key& key) const { return bindings_.contains(key); }
  size_t length() const { return length_; }

  void remove(const Key& key) {
    const auto entry = bindings_.find(key);
    if (entry == bindings_.end()) return;
    --length_;
    auto& [newest, hidden] = entry->second;
    if (hidden.empty()) {
      // The entry must go with its last value, or mem and lookup would still find the key.
      bindings_.erase(entry);
    } else {
      newest = std::move(hidden.back());
      hidden.pop_back();
    }
  }

  void reset() { *this = {}; }

  /// Visits hidden bindings too.
  template <class Visit>
  void iter(Visit visit) const {
    // Keys come in no fixed order, but the bindings of one key run from newest to oldest. The
    // visit must not add or remove keys, as that can invalidate the loop.
    for (const auto& [key, bindings] : bindings_) {
      visit(key, bindings.newest);
      for (size_t i = bindings.hidden.size(); i-- > 0;) visit(key, bindings.hidden[i]);
    }
  }

  HashTable copy() const { return *this; }

  template <class Pairs>
  void replace_seq(const Pairs& pairs) {
    for (const auto& [key, value] : pairs) replace(key, value);
  }

  std::vector<std::pair<Key, Value>> to_list() const {
    std::vector<std::pair<Key, Value>> list;
    iter([&](const Key& key, const Value& value) { list.emplace_back(key, value); });
    return list;
  }

  template <class KeyPrinter, class ValuePrinter>
  void pp(KeyPrinter pp_key, ValuePrinter pp_value, Format::Formatter& out) const {
    bool first = true;
    iter([&](const Key& key, const Value& value) {
      if (!std::exchange(first, false)) Format::fprintf(out, ",@ ");
      Format::fprintf(out, "%a@ -> %a", pp_key, key, pp_value, value);
    });
  }

 private:
  struct Bindings {
    Value newest;
    std::vector<Value> hidden;
  };

  std::unordered_map<Key, Bindings> bindings_;
  // Counts bindings, hidden ones included, so it can exceed the number of keys.
  size_t length_ = 0;
};

template <class Value>
using HStrings = HashTable<std::string, Value>;

}  // namespace Norvi2::Common
