#include "projection/linear/redundancy.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "terms/term_map.hpp"

namespace norvi::linear {
namespace {

/// Each row gives the slack of one constraint as a function of the columns, which are 0 at the
/// current point. All entries are integers over one positive denominator (Edmonds' pivoting).
class Tableau {
 public:
  static constexpr size_t kFree = -1;

  struct Row {
    size_t slack;
    std::vector<Integer> entries;  ///< the value, then one for each column
  };

  Tableau(std::vector<Row> rows, size_t columns, int64_t& budget)
      : rows_(std::move(rows)), slacks_(columns + 1, kFree), budget_(budget) {}

  /// Holds a slack that is 0 there for good. Comes before all else.
  void fix(size_t slack) {
    const size_t i = *row_of(slack);
    for (size_t j = 1; j < slacks_.size(); ++j) {
      if (rows_[i].entries[j] == 0) continue;
      pivot(i, j);
      slacks_.erase(slacks_.begin() + j);
      for (Row& row : rows_) row.entries.erase(row.entries.begin() + j);
      break;
    }
    rows_.erase(rows_.begin() + i);
  }

  /// Lowers the slack as far as the others allow, and removes its row if it stays in bounds.
  bool remove_if_implied(size_t slack, bool is_strict) {
    if (!row_of(slack) && !release(slack)) return false;
    const size_t i = *row_of(slack);
    while (const auto j = descent(rows_[i])) {
      const auto blocker = first_blocker(*j, -sgn(rows_[i].entries[*j]), i);
      if (!blocker || blocks_sooner(rows_[i], rows_[*blocker], *j) || budget_ < 0) return false;
      pivot(*blocker, *j);
    }
    if (is_strict && rows_[i].entries[0] == 0) return false;
    rows_.erase(rows_.begin() + i);
    return true;
  }

 private:
  std::optional<size_t> row_of(size_t slack) const {
    const auto row = std::ranges::find(rows_, slack, &Row::slack);
    return row == rows_.end() ? std::nullopt : std::optional<size_t>(row - rows_.begin());
  }

  /// Gives a column's slack a row, unless nothing stops it from going negative.
  bool release(size_t slack) {
    const size_t j = std::ranges::find(slacks_, slack) - slacks_.begin();
    const auto blocker = first_blocker(j, -1, kFree);
    if (!blocker || rows_[*blocker].entries[0] != 0) return false;
    pivot(*blocker, j);
    return true;
  }

  /// A column along which the row falls. Bland's rule, with the free columns first.
  std::optional<size_t> descent(const Row& row) const {
    std::optional<size_t> best;
    for (size_t j = 1; j < slacks_.size(); ++j) {
      if (slacks_[j] == kFree && row.entries[j] != 0) return j;
      if (row.entries[j] < 0 && (!best || slacks_[j] < slacks_[*best])) best = j;
    }
    return best;
  }

  static bool blocks_sooner(const Row& a, const Row& b, size_t j) {
    return a.entries[0] * abs(b.entries[j]) < b.entries[0] * abs(a.entries[j]);
  }

  std::optional<size_t> first_blocker(size_t j, int direction, size_t ignored) const {
    std::optional<size_t> best;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const Row& row = rows_[i];
      if (i == ignored || row.slack == kFree || sgn(row.entries[j]) != -direction) continue;
      if (!best || (row.slack < rows_[*best].slack ? !blocks_sooner(rows_[*best], row, j)
                                                   : blocks_sooner(row, rows_[*best], j)))
        best = i;
    }
    return best;
  }

  void pivot(size_t i, size_t j) {
    std::vector<Integer>& solved = rows_[i].entries;
    const Integer scale = abs(solved[j]);
    const bool rises = solved[j] > 0;
    solved[j] = -denominator_;
    if (rises)
      for (Integer& entry : solved) entry = -entry;
    for (Row& row : rows_) {
      if (&row == &rows_[i] || row.slack == kFree) continue;
      const Integer factor = std::exchange(row.entries[j], 0);
      for (size_t k = 0; k < solved.size(); ++k) {
        const mpz_ptr entry = row.entries[k].get_mpz_t();
        mpz_mul(entry, entry, scale.get_mpz_t());
        mpz_addmul(entry, factor.get_mpz_t(), solved[k].get_mpz_t());
        mpz_divexact(entry, entry, denominator_.get_mpz_t());
      }
    }
    denominator_ = scale;
    std::swap(rows_[i].slack, slacks_[j]);
    budget_ -= rows_.size() * slacks_.size();
  }

  std::vector<Row> rows_;
  /// Of each column. The monomials, which the columns stand for at first, are free.
  std::vector<size_t> slacks_;
  Integer denominator_ = 1;
  int64_t& budget_;
};

TermMap<size_t> columns_of(const std::vector<Constraint>& constraints) {
  TermMap<size_t> columns;
  for (const Constraint& constraint : constraints)
    for (const Summand& summand : constraint.polynomial.summands)
      columns.emplace(summand.monomial, columns.size() + 1);
  return columns;
}

/// With the model for origin, and magnified until the model's coordinates are integers.
std::optional<Tableau> tableau_of(const std::vector<Constraint>& constraints,
                                  const TermMap<size_t>& columns, Evaluator& evaluator,
                                  int64_t& budget) {
  // Not even one pivot for each column would be paid for.
  if (std::cmp_greater(constraints.size() * columns.size() * columns.size(), budget)) return {};
  Integer scale = 1;
  for (const auto& [monomial, column] : columns) {
    const Real& value = evaluator(monomial).real();
    if (!value.is_rational()) return {};
    scale = lcm(scale, value.rational().get_den());
  }
  std::vector<Tableau::Row> rows;
  for (size_t i = 0; i < constraints.size(); ++i) {
    const auto& [polynomial, relation] = constraints[i];
    if (relation == Relation::NonZero) continue;
    std::vector<Integer> entries(columns.size() + 1);
    entries[0] = polynomial.value(evaluator).rational() * scale;
    for (const auto& [monomial, coefficient] : polynomial.summands)
      entries[columns.at(monomial)] = coefficient;
    rows.push_back({i, std::move(entries)});
  }
  return Tableau(std::move(rows), columns.size(), budget);
}

}  // namespace

bool remove_implied_bounds(std::vector<Constraint>& constraints, Evaluator& evaluator,
                           int64_t& budget) {
  const TermMap<size_t> columns = columns_of(constraints);
  // So few are nearly always independent.
  if (constraints.size() <= columns.size()) return true;
  std::optional<Tableau> tableau = tableau_of(constraints, columns, evaluator, budget);
  if (!tableau) return false;
  for (size_t i = 0; i < constraints.size(); ++i)
    if (constraints[i].relation == Relation::Zero) tableau->fix(i);
  std::vector<Constraint> needed;
  for (size_t i = 0; i < constraints.size(); ++i) {
    const Relation relation = constraints[i].relation;
    if (relation < Relation::NonNegative || budget < 0 ||
        !tableau->remove_if_implied(i, relation == Relation::Positive))
      needed.push_back(std::move(constraints[i]));
  }
  constraints = std::move(needed);
  return budget >= 0;
}

}  // namespace norvi::linear
