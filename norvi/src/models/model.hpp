// An assignment of values to uninterpreted terms. Callers keep thousands of models, so a value
// that has a constant term is stored as that handle: eight bytes an entry, shared between models.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "models/value.hpp"
#include "terms/collection.hpp"
#include "terms/term.hpp"

namespace norvi {

class Model {
 public:
  /// These replace any earlier value. They are fastest in increasing order of `t`.
  void set(Term t, const Value& value);
  void set(Term t, Term constant);

  bool defines(Term t) const;
  /// In the order of their handles.
  Terms defined_terms() const;
  /// Of an uninterpreted term: its type's default if the model leaves it open.
  Value value(Term t) const;
  /// The same as a constant term, or the null term if there is none.
  Term constant(Term t) const;

  /// The value of RDIV, IDIV or IMOD for this dividend and a zero divisor: 0 unless set.
  Real division_by_zero(Kind kind, const Real& dividend) const;
  void set_division_by_zero(Kind kind, Real dividend, Real result);
  using Divisions = std::map<std::pair<Kind, Real>, Real>;
  const Divisions& divisions_by_zero() const { return divisions_by_zero_; }

  void add_roots(Roots& roots) const;

 private:
  struct Entry {
    Term term;
    Term constant;  ///< null if the value is among the others
  };

  const Entry* find(Term t) const;

  std::vector<Entry> entries_;
  std::map<Term, Value> others_;
  Divisions divisions_by_zero_;
};

}  // namespace norvi
