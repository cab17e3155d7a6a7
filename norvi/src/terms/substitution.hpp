// Simultaneous substitution for variables and uninterpreted terms, without capture.
#pragma once

#include <map>

#include "terms/term.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// Remembers what it has rewritten, so apply one object to all the terms that need it.
class Substitution {
 public:
  /// Where a term is listed twice, its last replacement holds.
  Substitution(TermSpan from, TermSpan to);

  Term operator()(Term t);

 private:
  /// Below a binder, a variable that it binds and that the substitution also mentions means
  /// something else. Each set of such variables has results of its own.
  struct Scope {
    Terms rebound;
    uint64_t signature = 0;  ///< of the unknowns that may change here
    TermMap<Term> results;
  };

  Term known_result(Term t, Scope& scope);
  Term replace_unknown(Term t, const Scope& scope);
  Scope& scope_below(Term t, Scope& scope);

  TermMap<Term> replacements_;
  /// A fresh name, made when needed, for each variable that is free in a replacement.
  TermMap<Term> renamings_;
  Scope outermost_;
  std::map<Terms, Scope> inner_scopes_;
};

}  // namespace norvi
