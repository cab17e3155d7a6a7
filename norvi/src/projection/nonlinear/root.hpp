// One real root of a polynomial in x, followed as the other variables move away from the sample.
#pragma once

#include "projection/nonlinear/invariants.hpp"

namespace norvi::nonlinear {

class Root {
 public:
  /// Keeps the root in existence. With kSign it also never merges with another, and with kConnected
  /// it moves continuously.
  Root(const Polynomial& p, Variable x, const Real& value, Need need, Invariants& invariants);

  /// At the root, over the sample.
  int sign(const Polynomial& q) const { return point_.sign(q); }
  /// Makes q meet this need at the root.
  void keep(const Polynomial& q, Need need);

 private:
  void keep_at_quadratic(const Polynomial& q, Need need);

  Invariants& invariants_;
  Variable x_;
  Polynomial polynomial_;
  Sample point_;
};

}  // namespace norvi::nonlinear
