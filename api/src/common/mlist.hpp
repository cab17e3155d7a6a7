// Folds and maps whose steps run in a monad: a struct with a type `t<T>`, `return_` and `bind`.
//
// The binds form a balanced tree rather than a chain. By associativity that is the same
// computation, and it needs only logarithmic stack even in a monad that defers its work.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/list.hpp"

namespace Norvi2::Common {

template <class Monad>
class MList {
  template <class T>
  using M = typename Monad::template t<T>;

 public:
  /// From the first element to the last. `init` is a computation of an Accumulator.
  template <class Accumulator, class F, class T>
  static M<Accumulator> fold(F f, M<Accumulator> init, std::vector<T> list) {
    if (list.empty()) return init;
    const auto steps = std::make_shared<const Steps<F, T>>(std::move(f), std::move(list));
    return Monad::bind(std::move(init), [steps](Accumulator start) {
      return run(steps, 0, steps->second.size(), std::move(start));
    });
  }

  /// Runs f from the last element to the first; the results keep the order of the list.
  template <class Result, class F, class T>
  static M<std::vector<Result>> map(F f, std::vector<T> list) {
    std::reverse(list.begin(), list.end());
    if constexpr (std::is_same_v<M<Result>, Result>) {
      // Plain values need no binding, and every view of a sum or a product comes this way.
      std::vector<Result> results = List::map(std::move(f), list);
      std::reverse(results.begin(), results.end());
      return results;
    } else {
      return map_reversed<Result>(std::move(f), std::move(list));
    }
  }

 private:
  template <class F, class T>
  using Steps = std::pair<F, std::vector<T>>;

  /// The first `length` elements of a shared vector. Extending it takes constant time, and stays
  /// right in a monad that resumes a computation more than once.
  template <class T>
  struct Prefix {
    std::shared_ptr<std::vector<T>> elements;
    size_t length = 0;

    Prefix with(T element) const {
      Prefix longer{elements, length + 1};
      if (!elements) {
        longer.elements = std::make_shared<std::vector<T>>();
      } else if (elements->size() > length) {
        longer.elements =
            std::make_shared<std::vector<T>>(elements->begin(), elements->begin() + length);
      }
      longer.elements->push_back(std::move(element));
      return longer;
    }

    std::vector<T> reversed() const {
      return elements ? std::vector<T>(elements->rend() - length, elements->rend())
                      : std::vector<T>();
    }
  };

  template <class Result, class F, class T>
  static M<std::vector<Result>> map_reversed(F f, std::vector<T> list) {
    using Done = Prefix<Result>;
    const auto step = [f = std::move(f)](const Done& done, const T& element) {
      return Monad::bind(f(element), [done](Result result) {
        return Monad::return_(done.with(std::move(result)));
      });
    };
    return Monad::bind(fold<Done>(step, Monad::return_(Done()), std::move(list)),
                       [](const Done& done) { return Monad::return_(done.reversed()); });
  }

  template <class Shared, class Accumulator>
  static M<Accumulator> run(const Shared& steps, size_t begin, size_t end, Accumulator start) {
    if (end - begin == 1) return steps->first(std::move(start), steps->second[begin]);
    const size_t middle = begin + (end - begin) / 2;
    return Monad::bind(run(steps, begin, middle, std::move(start)),
                       [steps, middle, end](Accumulator half) {
                         return run(steps, middle, end, std::move(half));
                       });
  }
};

}  // namespace Norvi2::Common
