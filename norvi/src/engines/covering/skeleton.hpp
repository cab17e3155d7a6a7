// The Boolean structure of some formulas, in which each arithmetic atom is a variable.
#pragma once

#include <optional>

#include "engines/sat/encoding.hpp"
#include "models/model.hpp"

namespace norvi::covering {

class Skeleton : Encoding {
 public:
  explicit Skeleton(TermSpan formulas);

  const Terms& atoms() const { return atoms_; }

  /// Atoms, of those that have a truth value, whose values make the formulas false; or nothing if
  /// the others can still make them true.
  std::optional<std::vector<size_t>> conflict(std::span<const std::pair<size_t, bool>> truths);

  /// After there was no conflict: the values of the Boolean unknowns.
  void extend(Model& model);

 private:
  Terms atoms_;
  std::vector<int> literals_;
};

}  // namespace norvi::covering
