// Lazy lists that merge and compose in order of cost. An element carries the gap in cost to the
// next one rather than a cost of its own, so that a list can be placed anywhere untouched.
#pragma once

#include <type_traits>
#include <utility>

#include "support/lazy_list.hpp"

namespace qe::CLazyList {

// Costs has a type `t` with `compare`, `zero` and `sub`.
template <class Costs>
struct Make {
  using Cost = typename Costs::t;
  template <class T>
  using t = LazyList::t<std::pair<T, Cost>>;

  template <class T>
  static t<T> return_(T x) {
    return LazyList::return_(std::pair(std::move(x), Costs::zero));
  }

  // What `f` makes of an element starts at that element's position.
  template <class T, class F, class List = std::invoke_result_t<F, const T&>>
  static List bind(t<T> list, F f) {
    return List([=]() -> LazyList::Node<typename List::value_type> {
      for (auto* node = &list.force(); *node; node = &(*node)->tail.force()) {
        const auto& [x, gap] = (*node)->head;
        const List produced = f(x);
        if (produced.force())
          return mix(Costs::zero, produced, gap, bind((*node)->tail, f)).second.force();
      }
      return LazyList::Nil;
    });
  }

  // Takes each list with its start, and returns the merged one with its own. Elements of equal
  // cost alternate, the first list's first.
  template <class T>
  static std::pair<Cost, t<T>> mix(Cost c1, t<T> l1, Cost c2, t<T> l2) {
    if (Costs::compare(c1, c2) <= 0)
      return {c1, expand(std::move(l1), Costs::sub(c2, c1), std::move(l2))};
    return {c2, expand(std::move(l2), Costs::sub(c1, c2), std::move(l1))};
  }

 private:
  // Once `early` has run out, `late` does not wait for its delay.
  template <class T>
  static t<T> expand(t<T> early, Cost delay, t<T> late) {
    return t<T>([=]() -> LazyList::Node<std::pair<T, Cost>> {
      const auto& node = early.force();
      if (!node) return late.force();
      auto [gap, rest] = mix(delay, late, node->head.second, node->tail);
      return {{{node->head.first, gap}, std::move(rest)}};
    });
  }
};

}  // namespace qe::CLazyList
