// Formulas over the reals, rewritten so that every atom compares a polynomial in plain unknowns.
// Each ite, abs and quotient becomes a fresh unknown with a definition.
#pragma once

#include "models/model.hpp"
#include "terms/term_map.hpp"

namespace norvi::covering {

class PolynomialForm {
 public:
  Term operator()(Term formula);

  /// They can be satisfied whatever the original unknowns are worth.
  const Terms& definitions() const { return definitions_; }

  /// From a model of the rewritten formulas and the definitions, one of the originals.
  Model original(const Model& model) const;

 private:
  struct Quotient {
    Term dividend, divisor, result;
  };

  Term simplify(Term t);
  Term new_unknown();
  Term choice(Term condition, Term a, Term b);
  Term quotient(Term dividend, Term divisor);

  TermMap<Term> rewritten_;
  TermSet introduced_;
  Terms definitions_;
  std::vector<Quotient> quotients_;
};

}  // namespace norvi::covering
