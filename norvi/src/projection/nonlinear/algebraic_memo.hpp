// What a search has computed at irrational points, kept for the searches to come.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "numbers/real.hpp"
#include "projection/nonlinear/polynomial.hpp"

namespace norvi::nonlinear {

/// What was computed at irrational points. A search asks the same of the same point many times
/// over, and again at each of its rounds, and each answer can take Z3's algebraic numbers a second.
/// It holds nothing of a ring, so that it can outlive the searches that fill it.
class AlgebraicMemo {
 public:
  /// The polynomial once the rational coordinates are substituted, by its monomials; the
  /// variable solved for, if any; and the values of the others in order.
  using Key = std::tuple<std::vector<std::pair<Integer, std::vector<ulong>>>,
                         std::optional<Variable>, std::vector<Real>>;

  template <class Result, class Compute>
  Result recall(std::map<Key, Result>& known, Key&& key, Compute compute) {
    if (const auto found = known.find(key); found != known.end()) return found->second;
    Result result = compute();
    if (known.size() >= kCapacity) known.clear();
    known.emplace(std::move(key), result);
    return result;
  }

  std::map<Key, int> signs;
  std::map<Key, std::vector<Real>> roots;

 private:
  static constexpr size_t kCapacity = 50'000;
};

}  // namespace norvi::nonlinear
