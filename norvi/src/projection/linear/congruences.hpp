// The divisibility constraints that eliminating integers leaves behind. Cooper's theorem folds all
// those on one variable into one without loss, so they never cost a case for each residue.
#pragma once

#include <map>
#include <vector>

#include "projection/elimination.hpp"
#include "projection/linear/polynomial.hpp"

namespace norvi::linear {

/// The modulus divides slope * x + rest, for a variable x that the context gives.
struct Congruence {
  Integer modulus = 1;
  Integer slope;
  Polynomial rest;

  /// The distance between consecutive solutions.
  Integer period() const { return modulus / gcd(modulus, slope); }
};

/// A conjunction of them that is true in the model.
class Congruences {
 public:
  void add(Integer modulus, Polynomial multiple);
  /// Removes those that mention x, and returns one that is equivalent given those that it adds.
  Congruence take(Term x);
  /// An eliminated variable that occurs, or the null term.
  Term any_variable(const Elimination& elimination) const;

  Terms to_literals() const;

 private:
  Congruence merge(const Congruence& a, const Congruence& b);

  /// From a modulus and a variable part to the constant, of which the model admits only one.
  std::map<std::pair<Integer, Summands>, Integer> constants_;
};

}  // namespace norvi::linear
