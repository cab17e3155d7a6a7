// Translates terms into Z3's, each subterm once for the life of an engine.
//
// Some terms become a fresh constant and a definition. A definition can be satisfied whatever the
// other constants are worth, so it may stay asserted after the term that called for it is gone.
#pragma once

#include <map>
#include <utility>

#include "engines/z3/sorts.hpp"
#include "terms/term_map.hpp"

namespace norvi {

class Lowering {
 public:
  struct Unknown {
    Term term;
    Z3Ast constant;
  };

  /// A term whose divisor may be zero. Its result is then left free, and whoever reads a model
  /// must see to it that equal dividends have equal results.
  struct Division {
    Kind kind;
    Z3Ast dividend;  ///< of sort Real
    Z3Ast divisor_is_zero;
    Z3Ast result;  ///< of sort Real
  };

  explicit Lowering(bool has_integers) : sorts_(has_integers, definitions_) {}

  const Z3Ast& operator()(Term t);
  /// Defines that two divisions by zero of one kind agree if their dividends do.
  void require_congruence(const Division& a, const Division& b);

  Sorts& sorts() { return sorts_; }
  /// These only grow.
  const Z3Asts& definitions() const { return definitions_; }
  const std::vector<Division>& divisions() const { return divisions_; }
  /// In the order of their handles.
  const std::vector<Unknown>& unknowns();
  bool has_lowered(Term t) const { return lowered_.contains(t); }

 private:
  struct Lowered {
    Z3Ast ast;
    uint32_t depth;
  };

  struct Euclidean {
    Z3Ast quotient;
    Z3Ast remainder;
  };

  void visit(Term t);
  Z3Ast name(const Z3Ast& ast);
  const Z3Ast& known(Term t) const { return lowered_.at(t).ast; }
  Z3Ast as(Type type, Term t);
  Z3Asts all_as(Type type, TermSpan terms);
  Z3Asts each_as(std::span<const Type> types, TermSpan terms);

  Z3Ast lower(Term t);
  Z3Ast comparison(Term t);
  Z3Ast application(Term t);
  Z3Ast update(Term t);

  Z3Ast arithmetic(Term t);
  Z3Ast numeral(const Rational& value, Type type) { return z3_numeral(value, sorts_(type)); }
  Z3Asts summands(Term t, Type type);
  Z3Ast sum(Term t, Type type);
  Z3Ast product(Term t);
  Z3Ast lower_bound(Term p);
  Z3Ast absolute(const Z3Ast& a);
  Z3Ast divisibility(const Rational& divisor, Term a);
  Z3Ast division_by_constant(Term t);
  Z3Ast division(Term t);
  const Euclidean& euclidean(Term a, Term b);

  Z3Ast bitvector(Term t);
  Z3Ast bit_array(Term t);

  Z3Asts definitions_;
  Sorts sorts_;
  TermMap<Lowered> lowered_;
  std::vector<Unknown> unknowns_;
  std::vector<Division> divisions_;
  std::map<std::pair<Term, Term>, Euclidean> euclidean_;
};

}  // namespace norvi
