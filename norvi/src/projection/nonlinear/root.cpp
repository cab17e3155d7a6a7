// At a root of degree one or two, a sign follows from other signs by a formula (Weispfenning's
// virtual substitution). That spares the kept variables a cell, whose description would take
// further resultants. Higher degrees rely on continuity.
#include "projection/nonlinear/root.hpp"

#include "projection/nonlinear/subresultants.hpp"

namespace norvi::nonlinear {

Root::Root(const Polynomial& p, Variable x, const Real& value, Need need, Invariants& invariants)
    : invariants_(invariants),
      x_(x),
      polynomial_(trimmed(p, x, invariants.sample())),
      point_(invariants.sample().moved(x, value)) {
  const long degree = polynomial_.degree(x);
  invariants.keep_degree(p, x, degree > 2 ? kConnected : need | kSign);
  if (degree > 2) {
    invariants.keep_roots_apart(polynomial_, x);
  } else if (degree == 2) {
    Polynomial slope = polynomial_.derivative(x);
    const Polynomial discriminant =
        resultant(polynomial_, slope, x) / polynomial_.leading_coefficient(x);
    invariants.keep(discriminant, need);
    if (invariants.sample().sign(discriminant) == 0) polynomial_ = std::move(slope);
  }
}

void Root::keep(const Polynomial& q, Need need) {
  const long degree = polynomial_.degree(x_);
  if (q.degree(x_) < 1) return invariants_.keep(q, need);
  if (degree == 1) return invariants_.keep(resultant(polynomial_, q, x_), need);
  if (degree == 2 && need != kConnected) return keep_at_quadratic(q, need);
  invariants_.keep_signs_at_roots(q, polynomial_, x_);
}

/// For ax^2 + bx + c with discriminant D, the value of q at the root is r + s sqrt(D) up to a power
/// of a, where s is u or -u. The term that is larger in magnitude decides, and r^2 - u^2 D tells
/// which that is.
void Root::keep_at_quadratic(const Polynomial& q, Need need) {
  const Polynomial remainder = pseudo_remainder(q, polynomial_, x_);
  if (remainder.degree(x_) < 1) return invariants_.keep(remainder, need);
  const Sample& sample = invariants_.sample();
  const Polynomial a = polynomial_.coefficient(x_, 2);
  const Polynomial u = remainder.coefficient(x_, 1);
  const Polynomial r = Polynomial(q.ring(), 2) * a * remainder.coefficient(x_, 0) -
                       u * polynomial_.coefficient(x_, 1);
  // This is (r^2 - u^2 D) / 4a.
  const Polynomial norm = resultant(polynomial_, remainder, x_);
  const int larger = sample.sign(norm) * sample.sign(a);
  invariants_.keep(norm, need);
  if (larger == 0) {
    invariants_.keep(r, kSign);
    invariants_.keep(u, kSign);
  } else if (need != kNonZero) {
    invariants_.keep(larger > 0 ? r : u, kWeakSign);
  }
}

}  // namespace norvi::nonlinear
