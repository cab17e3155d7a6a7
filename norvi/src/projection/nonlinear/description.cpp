// One level of a cylindrical cell. Only the roots nearest to the sample bound it, so resultants are
// taken with their polynomials alone. Terms cannot name a root, so a bound is described by signs.
#include "projection/nonlinear/description.hpp"

#include <algorithm>

#include "projection/nonlinear/stretch.hpp"

namespace norvi::nonlinear {
namespace {

class Level {
 public:
  Level(Variable x, Invariants& invariants)
      : x_(x), invariants_(invariants), sample_(invariants.sample()) {}

  void run() {
    const Stretch stretch(invariants_.take(x_, kConnected), x_, sample_);
    stretch.keep(invariants_);
    const auto [lower, upper] = stretch.bounds;
    if (lower) confine(stretch.owed[*lower].polynomial, stretch.crossings[*lower]);
    if (upper && upper != lower)
      confine(stretch.owed[*upper].polynomial, stretch.crossings[*upper]);
  }

 private:
  /// Keeps x where it is among the roots of p.
  void confine(const Polynomial& p, const Crossings& crossings) {
    if (p.variables().size() == 1)
      confine_by_rationals(crossings);
    else
      confine_by_derivatives(crossings);
  }

  /// An irreducible polynomial in x alone changes sign at each root, and the roots are fixed. A
  /// rational in either neighbouring interval cuts off the other places with the same sign.
  void confine_by_rationals(const Crossings& crossings) {
    const auto& [p, roots, below, on_sample] = crossings;
    invariants_.keep(p, kSign);
    const auto separate = [&](size_t first) {
      const Rational value = between(roots[first], roots[first + 1]);
      std::vector<Monomial> line{{value.get_den(), std::vector<ulong>(p.ring().size())},
                                 {-value.get_num(), std::vector<ulong>(p.ring().size())}};
      line[0].exponents[x_] = 1;
      invariants_.keep(Polynomial(p.ring(), line), kSign);
    };
    if (below + on_sample >= 2) separate(below + on_sample - 2);
    if (below + 1 < roots.size()) separate(below);
  }

  /// Thom's lemma: where the derivative keeps its sign, each sign of a polynomial holds on one
  /// interval. That interval stays the sample's if the derivatives have a cell of their own.
  void confine_by_derivatives(const Crossings& crossings) {
    std::vector<Crossings> chain{crossings};
    while (!has_one_place_of_its_sign(chain.back()))
      chain.emplace_back(chain.back().polynomial.derivative(x_), x_, sample_);
    for (const Crossings& link : chain)
      if (!link.roots.empty()) invariants_.keep(link.polynomial, kSign);
    // A quadratic's roots stay on either side of its vertex.
    if (chain.size() == 1 || crossings.polynomial.degree(x_) == 2) return;

    const auto section = std::ranges::find_if(chain.rbegin(), chain.rend(), &Crossings::on_sample);
    if (section == chain.rend()) return keep_interval(chain, x_, invariants_);
    invariants_.keep_roots_apart(section->polynomial, x_);
    invariants_.keep_roots_apart(chain.back().polynomial, x_);
    for (const Crossings& link : chain)
      if (&link != &*section)
        invariants_.keep_signs_at_roots(link.polynomial, section->polynomial, x_);
  }

  bool has_one_place_of_its_sign(const Crossings& crossings) const {
    const auto& [p, roots, below, on_sample] = crossings;
    const bool is_odd = p.degree(x_) % 2 == 1;
    if (roots.size() < 2) return roots.empty() || on_sample || is_odd;
    return roots.size() == 2 && !is_odd &&
           sample_.sign(p) * sample_.sign(p.leading_coefficient(x_)) < 0;
  }

  const Variable x_;
  Invariants& invariants_;
  const Sample& sample_;
};

}  // namespace

void describe(Variable x, Invariants& invariants) { Level(x, invariants).run(); }

}  // namespace norvi::nonlinear
