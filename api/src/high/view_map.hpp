// The one monadic traversal of a view, whether of a type or of a term.
#pragma once

#include <algorithm>
#include <vector>

#include "common/list.hpp"
#include "common/mlist.hpp"

namespace Norvi2::High {

/// The handles held directly in a view, in the order of its fields.
class Slots {
 public:
  enum class ListOrder { FirstToLast, LastToFirst };

  explicit Slots(ListOrder order) : order_(order) {}

  Slots& add(int32_t& handle) {
    slots_.push_back(&handle);
    return *this;
  }

  /// `slot_of` gives an element's handle, or null if it has none.
  template <class T, class SlotOf>
  Slots& add(std::vector<T>& list, SlotOf slot_of) {
    const size_t first = slots_.size();
    for (T& element : list)
      if (int32_t* slot = slot_of(element)) slots_.push_back(slot);
    if (order_ == ListOrder::LastToFirst) std::reverse(slots_.begin() + first, slots_.end());
    return *this;
  }

  Slots& add(std::vector<int32_t>& list) {
    return add(list, [](int32_t& handle) { return &handle; });
  }

  std::vector<int32_t*> take() { return std::move(slots_); }

 private:
  ListOrder order_;
  std::vector<int32_t*> slots_;
};

/// Effects run across the fields in order, and inside a list from the last element to the first.
template <class Monad, class F, class View>
typename Monad::template t<View> map_view(F f, View view) {
  const auto in_reverse_effect_order = [](View& v) {
    std::vector<int32_t*> slots = slots_of(v, Slots::ListOrder::LastToFirst);
    std::ranges::reverse(slots);
    return slots;
  };
  auto handles =
      Common::List::map([](int32_t* slot) { return *slot; }, in_reverse_effect_order(view));
  return Monad::bind(
      Common::MList<Monad>::template map<int32_t>(std::move(f), std::move(handles)),
      [view = std::move(view), in_reverse_effect_order](const std::vector<int32_t>& results) {
        View mapped = view;
        size_t next = 0;
        for (int32_t* slot : in_reverse_effect_order(mapped)) *slot = results[next++];
        return Monad::return_(std::move(mapped));
      });
}

}  // namespace Norvi2::High
