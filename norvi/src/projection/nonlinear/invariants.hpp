// What a projection still owes: irreducible polynomials, each with what must stay true of it
// wherever the result holds. Removing a variable trades the polynomials that mention it for others
// that do not.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "projection/nonlinear/polynomial.hpp"
#include "projection/nonlinear/sample.hpp"

namespace norvi::nonlinear {

/// Each need is a set of bits, and a stronger one includes those of a weaker. A polynomial that
/// vanishes at the sample always stays zero.
enum Need : uint8_t {
  kNothing = 0,
  kWeakSign = 1,  ///< never takes the opposite sign
  kNonZero = 2,
  kSign = kWeakSign | kNonZero,
  /// The polynomials with this need all keep their signs on one connected set, which contains the
  /// sample and every solution. An argument from the continuity of roots asks for that much.
  kConnected = kSign | 4,
};

constexpr Need operator|(Need a, Need b) { return Need(uint8_t{a} | uint8_t{b}); }
constexpr bool includes(Need a, Need b) { return (a | b) == a; }

struct Invariant {
  Polynomial polynomial;
  Need need;
};

class Invariants {
 public:
  explicit Invariants(const Sample& sample) : sample_(sample) {}

  const Sample& sample() const { return sample_; }
  const std::map<Polynomial, Need>& all() const { return needs_; }
  std::vector<Invariant> list() const;

  /// Removes and returns those that mention x and have at least this need.
  std::vector<Invariant> take(Variable x, Need at_least);

  void keep(const Polynomial& p, Need need);
  /// Keeps the leading coefficients up to the first that does not vanish at the sample.
  void keep_degree(const Polynomial& p, Variable x, Need need);

  // In what follows, the leading coefficient of p does not vanish and is kept by the caller.

  /// The real roots of p become continuous functions that never meet.
  void keep_roots_apart(const Polynomial& p, Variable x);
  /// If the roots of p are kept apart, q keeps its sign along each of them.
  void keep_signs_at_roots(const Polynomial& q, const Polynomial& p, Variable x);

 private:
  void keep_gcd_degree(const Polynomial& a, const Polynomial& b, Variable x);

  const Sample& sample_;
  std::map<Polynomial, Need> needs_;
};

/// Without the leading terms in x whose coefficients vanish at the sample.
Polynomial trimmed(Polynomial p, Variable x, const Sample& sample);

/// Whether a is the cheaper to compute with, as a polynomial in x.
bool is_simpler(const Polynomial& a, const Polynomial& b, Variable x);

}  // namespace norvi::nonlinear
