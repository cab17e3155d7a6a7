// A conjunction of comparisons that are true in the model. Those that differ only in their constant
// share one range, so a weaker bound vanishes as it is added and two that meet become an equation.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "projection/elimination.hpp"
#include "projection/linear/polynomial.hpp"

namespace norvi::linear {

enum class Relation { Zero, NonZero, NonNegative, Positive };

struct Constraint {
  Polynomial polynomial;
  Relation relation;
};

/// How an eliminated variable occurs, which decides when its turn comes.
struct Tally {
  int equations = 0;       ///< of degree 1 in it
  int unit_equations = 0;  ///< in which its coefficient is 1 or -1
  int lower_bounds = 0;
  int upper_bounds = 0;
  int products = 0;
  int powers = 0;
  int total = 0;

  /// How many results its elimination can have, over all models.
  int cases() const { return equations > 0 ? 1 : std::min(lower_bounds, upper_bounds); }
};

class Constraints {
 public:
  Constraints(TermSpan literals, Elimination& elimination);

  void add(Polynomial polynomial, Relation relation);
  /// A literal that is no comparison is only carried along.
  void add(Term literal);
  /// Removes and returns those that mention x.
  std::vector<Constraint> take(Term x);

  const Tally& tally(Term x) const { return tallies_.at(x); }
  /// Removes bounds that the others imply. False if it could not look at them all.
  bool prune();
  size_t size() const { return ranges_.size(); }

  /// The variable that occurs and has the least cost, or the null term. `cost` maps a variable and
  /// its tally to an optional, which is empty to pass the variable over.
  template <class Cost>
  Term cheapest(Cost cost) const {
    Term best;
    decltype(cost(best, Tally{})) least;
    for (const auto& [x, tally] : tallies_) {
      if (tally.total == 0) continue;
      if (const auto price = cost(x, tally); price && (!least || *price < *least)) {
        least = price;
        best = x;
      }
    }
    return best;
  }

  Terms to_literals() const;

 private:
  struct Bound {
    Rational value;
    bool is_strict;
  };

  struct Range {
    std::optional<Bound> lower;
    std::optional<Bound> upper;
    std::set<Rational> holes;
    uint64_t signature = 0;

    bool is_point() const { return lower && upper && lower->value == upper->value; }
    void restrict(Relation relation, Rational value, bool is_upper, bool is_integral);
  };

  static void list(const Summands& form, const Range& range, std::vector<Constraint>& constraints);
  std::vector<Constraint> all() const;
  void count(const Summands& form, const Range& range, int step);

  Elimination& elimination_;
  /// A key has coprime coefficients, the first of them positive.
  std::map<Summands, Range> ranges_;
  TermMap<Tally> tallies_;
  std::set<Term> others_;
  /// For all prunings together: a few tenths of a second.
  int64_t budget_ = 5'000'000;
};

/// The same conjunction, with one bound on each side of a polynomial.
Terms without_weaker_bounds(TermSpan literals, Elimination& elimination);

}  // namespace norvi::linear
