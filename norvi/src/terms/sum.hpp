// A sum under construction. Adding many terms here and interning once keeps a long sum linear and
// leaves no partial sums in the table.
#pragma once

#include <vector>

#include "terms/term.hpp"

namespace norvi {

/// A constant plus multiples of monomials, over the rationals or over the bit-vectors of a width.
/// A monomial is a power product or any other term that is neither a constant nor a sum.
class Sum {
 public:
  struct Summand {
    Term monomial;
    Rational coefficient;
  };

  /// Zero, of an arithmetic or bit-vector type.
  explicit Sum(Type type = real_type) : type_(type) {}
  explicit Sum(Term t) : type_(t.type()) { add(t); }

  Sum& add(Term t, const Rational& factor = 1);
  Sum& add_constant(const Rational& value);
  Sum& scale(const Rational& factor);

  /// In the order of the monomials' handles, each once, none with a zero coefficient.
  const std::vector<Summand>& summands();
  const Rational& constant();

  Term to_term();

 private:
  void normalize();
  void reduce(Rational& value) const;
  Term constant_term(const Rational& value) const;
  Type result_type() const;

  Type type_;
  std::vector<Summand> summands_;
  Rational constant_;
  bool is_normal_ = true;
};

}  // namespace norvi
