// The judge of the elimination tests: a formula's variables bound by trying all their values, which
// a quantifier-free check then decides.
#pragma once

#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe::IC {

inline bool is_satisfiable(const Terms& formulas) {
  return Checked::check_formulas(formulas).first == STATUS_SAT;
}

/// The formula with `vars`, Booleans or bit-vectors, bound by enumeration.
inline term_t some_value(const Terms& vars, term_t formula) {
  using Term = Ext::Term;
  Terms instances{formula};
  for (term_t var : vars) {
    Terms values{Term::true0(), Term::false0()};
    if (!Term::is_bool(var)) {
      values.clear();
      for (int n = 0; n < 1 << Term::bitsize(var); ++n)
        values.push_back(Term::BV::bvconst_int(Term::bitsize(var), n));
    }
    Terms bound;
    for (term_t instance : instances)
      for (term_t value : values) bound.push_back(Term::subst_term({{var, value}}, instance));
    instances = std::move(bound);
  }
  return Term::orN(instances);
}

}  // namespace qe::IC
