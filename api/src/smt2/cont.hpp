// Computations that say what to do next instead of doing it. `get` runs them on a trampoline, so a
// chain of any length needs no stack.
#pragma once

#include <any>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Norvi2::SMT2::Cont {

namespace detail {

// A value, or else `first` followed by `then` on the value of `first`.
struct Step {
  using Ptr = std::shared_ptr<Step>;

  ~Step();

  std::any value;
  Ptr first;
  std::function<Ptr(const std::any&)> then;
};

std::any run(Step::Ptr step);

}  // namespace detail

template <class A>
struct t {
  using value_type = A;

  detail::Step::Ptr step;
};

template <class A>
A get(const t<A>& m) {
  return std::any_cast<A>(detail::run(m.step));
}

template <class A, class F>
auto bind(t<A> m, F f) -> std::invoke_result_t<const F&, const A&> {
  auto step = std::make_shared<detail::Step>();
  step->first = std::move(m.step);
  step->then = [f = std::move(f)](const std::any& x) { return f(std::any_cast<const A&>(x)).step; };
  return {std::move(step)};
}

template <class A>
t<A> return_(A x) {
  auto step = std::make_shared<detail::Step>();
  step->value = std::move(x);
  return {std::move(step)};
}

// These two apply f at once.
auto return1(const auto& f, const auto& x) { return return_(f(x)); }
auto return2(const auto& f, const auto& x, const auto& y) { return return_(f(x, y)); }

namespace detail {

template <class F, class List, class A>
t<A> fold_from(size_t i, std::shared_ptr<const std::pair<F, List>> job, const A& accumulator) {
  const auto& [f, list] = *job;
  if (i == list.size()) return return_(accumulator);
  return Cont::bind(f(list[i], accumulator),
                    [i, job](const A& next) { return fold_from(i + 1, job, next); });
}

}  // namespace detail

// From the left. f(element, accumulator) meets the first element at once, and each later one only
// while the computation runs; `iter` and `map` do likewise.
template <class F, class List, class A>
t<A> fold(F f, const List& list, const A& initial) {
  std::vector copy(std::begin(list), std::end(list));
  using Job = const std::pair<F, decltype(copy)>;
  return detail::fold_from(0, std::make_shared<Job>(std::move(f), std::move(copy)), initial);
}

template <class F, class List>
t<std::monostate> iter(F f, const List& list) {
  return fold([f](const auto& x, std::monostate) { return f(x); }, list, std::monostate{});
}

template <class F, class List>
auto map(F f, const List& list) {
  using B = typename decltype(f(*std::begin(list)))::value_type;
  // Only the count is threaded through the fold, which would copy a list at every step.
  const auto values = std::make_shared<std::vector<B>>();
  const auto collect = [f, values](const auto& x, size_t count) {
    return Cont::bind(f(x), [values, count](const B& value) {
      if (count == 0) values->clear();
      values->push_back(value);
      return return_(count + 1);
    });
  };
  return Cont::bind(fold(collect, list, size_t{0}), [values](size_t) { return return_(*values); });
}

}  // namespace Norvi2::SMT2::Cont
