// Computations that pass a state along.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace Norvi2::Common {

template <class State>
struct StateMonad {
  template <class T>
  using t = std::function<std::pair<T, State>(State)>;

  template <class T>
  static t<T> return_(T value) {
    // The value is copied out, not moved, since the same computation may be run more than once.
    return [value = std::move(value)](State state) { return std::pair(value, std::move(state)); };
  }

  template <class T, class F>
  static std::invoke_result_t<F, T> bind(t<T> first, F then) {
    // Nothing runs until a state is given. The state that first leaves is then fed to the
    // computation built from its value.
    return [first = std::move(first), then = std::move(then)](State state) {
      auto [value, next] = first(std::move(state));
      return then(std::move(value))(std::move(next));
    };
  }
};

}  // namespace Norvi2::Common
