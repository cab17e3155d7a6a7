// An eliminated variable needs one value that works, not a whole interval of them. That witness is
// the nearest root, a point just beside it, or a point far out, so one polynomial at most has its
// roots kept apart and each of the others meets only that one. The witness can be chosen
// continuously, and its graph over a connected set is connected: it serves as a cell.
#include "projection/nonlinear/witness.hpp"

#include <algorithm>

#include "projection/nonlinear/line.hpp"
#include "projection/nonlinear/root.hpp"

namespace norvi::nonlinear {
namespace {

class Elimination {
 public:
  Elimination(Variable x, Invariants& invariants)
      : x_(x),
        invariants_(invariants),
        sample_(invariants.sample()),
        owed_(invariants.take(x, kNothing)) {}

  void run() {
    if (const auto section = find_section(owed_, x_, sample_))
      return at_root(*section, sample_[x_]);

    // A disequality excludes finitely many points, so it bounds nothing.
    const auto disequalities = std::ranges::stable_partition(
        owed_, [](const Invariant& owed) { return owed.need != kNonZero; });
    for (size_t i = 0; i < owed_.size() - disequalities.size(); ++i)
      crossings_.emplace_back(owed_[i].polynomial, x_, sample_);
    const auto [lower, upper] = nearest_roots(crossings_, x_);
    if (!lower || !upper) return far_out();
    if (is_simpler(crossings_[*upper].polynomial, crossings_[*lower].polynomial, x_))
      return at_bound(*upper, crossings_[*upper].root_above());
    at_bound(*lower, crossings_[*lower].root_below());
  }

 private:
  void far_out() {
    for (const auto& [q, need] : owed_) {
      if (need == kNonZero)
        keep_some_coefficient(q);
      else
        invariants_.keep_degree(q, x_, need | kNonZero);
    }
  }

  void at_bound(size_t bound, const Real& value) {
    for (size_t i = 0; i < owed_.size(); ++i)
      if (owed_[i].need != kWeakSign && vanishes_at(i, value)) return beside_root(bound, value);
    at_root(bound, value);
  }

  void at_root(size_t bound, const Real& value) {
    Root root(owed_[bound].polynomial, x_, value, need_of_root(kWeakSign), invariants_);
    for (size_t i = 0; i < owed_.size(); ++i)
      if (i != bound) root.keep(owed_[i].polynomial, owed_[i].need);
  }

  /// Next to a root, a polynomial takes after its first derivative that does not vanish there.
  void beside_root(size_t bound, const Real& value) {
    Root root(owed_[bound].polynomial, x_, value, need_of_root(kSign), invariants_);
    for (size_t i = 0; i < owed_.size(); ++i) {
      if (owed_[i].need == kNonZero) {
        keep_some_coefficient(owed_[i].polynomial);
        continue;
      }
      const Need need = owed_[i].need | kNonZero;
      Polynomial q = i == bound ? crossings_[i].polynomial : owed_[i].polynomial;
      if (i != bound) root.keep(q, need);
      for (bool vanishes = vanishes_at(i, value); vanishes && !q.is_zero();) {
        q = q.derivative(x_);
        root.keep(q, need);
        vanishes = root.sign(q) == 0;
      }
    }
  }

  Need need_of_root(Need least) const {
    const auto is_connected = [](const Invariant& owed) { return owed.need == kConnected; };
    return std::ranges::any_of(owed_, is_connected) ? kConnected : least;
  }

  bool vanishes_at(size_t i, const Real& value) const {
    if (i >= crossings_.size()) return sample_.moved(x_, value).sign(owed_[i].polynomial) == 0;
    return crossings_[i].polynomial.is_zero() ||
           std::ranges::binary_search(crossings_[i].roots, value);
  }

  void keep_some_coefficient(const Polynomial& q) {
    std::optional<Polynomial> simplest;
    for (long i = q.degree(x_); i >= 0; --i) {
      Polynomial coefficient = q.coefficient(x_, i);
      if (sample_.sign(coefficient) != 0 && (!simplest || is_simpler(coefficient, *simplest, x_)))
        simplest = std::move(coefficient);
    }
    invariants_.keep(simplest.value(), kNonZero);
  }

  const Variable x_;
  Invariants& invariants_;
  const Sample& sample_;
  std::vector<Invariant> owed_;
  std::vector<Crossings> crossings_;  ///< of the first invariants: all but the disequalities
};

}  // namespace

void eliminate(Variable x, Invariants& invariants) { Elimination(x, invariants).run(); }

}  // namespace norvi::nonlinear
