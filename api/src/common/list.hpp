// Lists are vectors, so the standard algorithms serve for all but this.
#pragma once

#include <iterator>
#include <type_traits>
#include <vector>

namespace Norvi2::Common::List {

/// Applies f from the first element to the last.
template <class F, class Range>
auto map(F f, const Range& list) {
  std::vector<std::decay_t<decltype(f(*std::begin(list)))>> results;
  results.reserve(std::size(list));
  for (const auto& element : list) results.push_back(f(element));
  return results;
}

}  // namespace Norvi2::Common::List
