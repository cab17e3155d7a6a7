// The values of one variable that are known to fail, as a set of stretches of its line.
#pragma once

#include <optional>
#include <vector>

#include "projection/nonlinear/stretch.hpp"

namespace norvi::covering {

using nonlinear::Invariant;
using nonlinear::Invariants;
using nonlinear::Sample;
using nonlinear::Variable;

/// Polynomials that are to blame for a failure at the sample: it recurs throughout any connected
/// set around the sample on which they keep their signs.
using Reason = std::vector<Invariant>;

class Cover {
 public:
  explicit Cover(Variable x) : x_(x) {}

  /// Excludes the stretch around the sample's value for the variable.
  void exclude(const Reason& reason, const Sample& sample);

  /// A value that is not excluded, rational if the first gap has one.
  std::optional<Real> gap() const;

  /// Once there is no gap: why, in terms of the earlier variables alone.
  Reason reason(const Sample& sample) const;

 private:
  /// A place between points: just below a number or just above it, or at an end of the line.
  struct Cut {
    int end = 0;
    Real value = {};
    bool is_above = false;

    friend std::strong_ordering operator<=>(const Cut&, const Cut&) = default;
  };

  struct Excluded {
    nonlinear::Stretch stretch;
    Reason earlier;  ///< the part of the reason without the variable
    Cut from{-1};
    Cut to{1};
  };

  /// The fewest stretches that reach from the lower end of the line as far as any do.
  std::vector<const Excluded*> chain() const;

  Variable x_;
  std::vector<Excluded> excluded_;
};

}  // namespace norvi::covering
