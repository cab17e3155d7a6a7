// A list whose nodes are computed on demand and at most once, so that a consumer pays only for the
// elements it takes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qe::LazyList {

template <class T>
struct Cons;

template <class T>
using Node = std::optional<Cons<T>>;
inline constexpr std::nullopt_t Nil = std::nullopt;

// Copies share their nodes.
template <class T>
class t {
 public:
  using value_type = T;

  explicit t(std::function<Node<T>()> suspended)
      : cell_(std::make_shared<Cell>(std::move(suspended))) {}

  const Node<T>& force() const {
    if (cell_->suspended) {
      cell_->node = cell_->suspended();
      cell_->suspended = nullptr;
    }
    return cell_->node;
  }

 private:
  struct Cell {
    explicit Cell(std::function<Node<T>()> f) : suspended(std::move(f)) {}
    // Left to itself, each node would destroy the next from inside its own destructor.
    ~Cell() {
      std::shared_ptr<Cell> next = take_tail();
      while (next.use_count() == 1) next = next->take_tail();
    }
    std::shared_ptr<Cell> take_tail() { return node ? std::move(node->tail.cell_) : nullptr; }

    std::function<Node<T>()> suspended;
    Node<T> node;
  };

  std::shared_ptr<Cell> cell_;
};

template <class T>
struct Cons {
  T head;
  t<T> tail;
};

template <class T>
t<T> empty() {
  return t<T>([] { return Nil; });
}

template <class T>
t<T> cons(T head, t<T> tail) {
  return t<T>([node = Cons<T>{std::move(head), std::move(tail)}] { return node; });
}

template <class T>
t<T> return_(T x) {
  return cons(std::move(x), empty<T>());
}

template <class T>
size_t length(const t<T>& list) {
  size_t n = 0;
  for (const Node<T>* node = &list.force(); *node; node = &(*node)->tail.force()) ++n;
  return n;
}

// A right fold. `f` makes a node of the fold of the tail, which it need not force, and the head.
template <class F, class U, class T>
t<U> fold(F f, t<U> seed, t<T> list) {
  return t<U>([=]() -> Node<U> {
    const Node<T>& node = list.force();
    if (!node) return seed.force();
    return f(fold(f, seed, node->tail), node->head);
  });
}

template <class F, class T, class U = std::invoke_result_t<F, const T&>>
t<U> map(F g, t<T> list) {
  const auto step = [g](t<U> rest, const T& x) { return Cons<U>{g(x), std::move(rest)}; };
  return fold(step, empty<U>(), std::move(list));
}

template <class T>
t<T> append(t<T> first, t<T> second) {
  const auto step = [](t<T> rest, const T& x) { return Cons<T>{x, std::move(rest)}; };
  return fold(step, std::move(second), std::move(first));
}

// Not a fold, which would recurse along a run of elements that give nothing.
template <class T, class F, class List = std::invoke_result_t<F, const T&>>
List bind(t<T> list, F g) {
  return List([=]() -> Node<typename List::value_type> {
    for (const Node<T>* node = &list.force(); *node; node = &(*node)->tail.force()) {
      const List produced = g((*node)->head);
      if (produced.force()) return append(produced, LazyList::bind((*node)->tail, g)).force();
    }
    return Nil;
  });
}

template <class T>
t<T> flatten(t<t<T>> lists) {
  return LazyList::bind(std::move(lists), [](const t<T>& list) { return list; });
}

// The first n elements, or all if there are fewer. Nothing beyond them is forced.
template <class T>
std::vector<T> extract(int n, const t<T>& list) {
  std::vector<T> elements;
  for (const t<T>* rest = &list; n > 0 && rest->force(); --n, rest = &rest->force()->tail)
    elements.push_back(rest->force()->head);
  return elements;
}

}  // namespace qe::LazyList
