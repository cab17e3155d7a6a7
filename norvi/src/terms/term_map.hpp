// The memo table of every walk: open addressing over handles. Entries stay where they are and
// iterate in the order of insertion, so that no result depends on a hash.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <ranges>
#include <utility>
#include <variant>
#include <vector>

#include "terms/term.hpp"

namespace norvi {

// Slots point at values in a deque, whose elements keep their addresses as it grows at the end. A
// reference to a value thus outlives later insertions, until clear or destruction.
template <class Mapped>
class TermMap {
 public:
  using Entry = std::pair<const Term, Mapped>;

  TermMap() = default;
  // Declaring the moves leaves the map without copying; copied slots would point into the entries
  // of the source.
  TermMap(TermMap&&) = default;
  TermMap& operator=(TermMap&&) = default;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // An insertion invalidates these iterators, though not references to the entries.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  const Mapped* find(Term key) const { return slots_.empty() ? nullptr : slots_[probe(key)].value; }
  Mapped* find(Term key) { return slots_.empty() ? nullptr : slots_[probe(key)].value; }
  bool contains(Term key) const { return find(key) != nullptr; }

  // The key must be present; the assertion is gone in builds with NDEBUG.
  const Mapped& at(Term key) const {
    assert(contains(key));
    return *slots_[probe(key)].value;
  }

  /// Keeps the entry that the key already has, if any.
  template <class... Args>
  Mapped& emplace(Term key, Args&&... args) {
    // Slots stay at most half full, so probe always meets an empty one. The 17th insertion finds
    // 16 entries in 32 slots and grows them to 128.
    if (2 * size() >= slots_.size()) grow();
    Slot& slot = slots_[probe(key)];
    if (!slot.value)
      slot = {key, &entries_.emplace_back(key, Mapped(std::forward<Args>(args)...)).second};
    return *slot.value;
  }

  Mapped& operator[](Term key) { return emplace(key); }

  void clear() {
    slots_.clear();
    entries_.clear();
  }

 private:
  struct Slot {
    Term key;
    Mapped* value = nullptr;
  };

  // Needs a nonempty table whose size is a power of two, since the mask replaces a division.
  // Returns the key's slot or the empty one where it belongs.
  size_t probe(Term key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = (static_cast<uint64_t>(key.handle()) * 0x9e3779b97f4a7c15u >> 32) & mask;
    while (slots_[i].value && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }

  void grow() {
    slots_ = std::vector<Slot>(slots_.empty() ? 32 : 4 * slots_.size());
    // Only the slots are made anew; the entries stay in place.
    for (Entry& entry : entries_) slots_[probe(entry.first)] = {entry.first, &entry.second};
  }

  std::vector<Slot> slots_;
  std::deque<Entry> entries_;
};

class TermSet {
 public:
  TermSet() = default;
  explicit TermSet(TermSpan terms) {
    for (Term t : terms) insert(t);
  }

  size_t size() const { return members_.size(); }
  bool contains(Term t) const { return members_.contains(t); }
  /// In the order of insertion.
  auto members() const {
    return std::views::keys(std::ranges::subrange(members_.begin(), members_.end()));
  }
  bool contains_all(const TermSet& other) const {
    return std::ranges::all_of(other.members(), [&](Term t) { return contains(t); });
  }
  void clear() { members_.clear(); }

  /// Whether the term is new.
  bool insert(Term t) {
    // An existing member leaves the size as it was, which is how a repeat is told apart.
    const size_t before = size();
    members_.emplace(t);
    return size() > before;
  }

 private:
  TermMap<std::monostate> members_;
};

}  // namespace norvi
