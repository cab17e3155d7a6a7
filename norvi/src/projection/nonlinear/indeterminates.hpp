// The passage between arithmetic terms and polynomials.
#pragma once

#include "projection/nonlinear/polynomial.hpp"
#include "terms/term.hpp"

namespace norvi::nonlinear {

/// The indeterminates of some atoms, as the variables of a ring. The newest term comes first.
class Indeterminates {
 public:
  explicit Indeterminates(TermSpan literals);

  const Terms& terms() const { return terms_; }

  /// A positive multiple of the left side of the literal's atom minus its right side.
  Polynomial polynomial(Term literal) const;
  Term term(const Polynomial& p) const;

 private:
  Terms terms_;
  Ring ring_;
};

}  // namespace norvi::nonlinear
