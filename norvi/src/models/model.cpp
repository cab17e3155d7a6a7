/*
 * Assigns values to terms in a vector kept sorted by term handle, so that lookups are binary
 * searches. Storing a value first tries to turn it into a constant term. If there is none, the
 * entry holds the null term and the value itself goes into a side map, which reading consults on
 * finding that null.
 */
#include "models/model.hpp"

#include <algorithm>

namespace norvi {

void Model::set(Term t, const Value& value) {
  const Term constant = value.to_term();
  set(t, constant);
  // Emplace does not overwrite, so this relies on the call above having erased any older value of
  // `t`.
  if (constant.is_null()) others_.emplace(t, value);
}

void Model::set(Term t, Term constant) {
  if (entries_.empty() || entries_.back().term < t) return entries_.push_back({t, constant});
  // The last entry is not below `t` here, so the search always finds a place to look at.
  const auto place = std::ranges::lower_bound(entries_, t, {}, &Entry::term);
  if (place->term == t) {
    place->constant = constant;
    others_.erase(t);
  } else {
    entries_.insert(place, {t, constant});
  }
}

const Model::Entry* Model::find(Term t) const {
  const auto place = std::ranges::lower_bound(entries_, t, {}, &Entry::term);
  return place != entries_.end() && place->term == t ? &*place : nullptr;
}

bool Model::defines(Term t) const { return find(t) != nullptr; }

Terms Model::defined_terms() const {
  Terms terms(entries_.size());
  std::ranges::transform(entries_, terms.begin(), &Entry::term);
  return terms;
}

Value Model::value(Term t) const {
  const Entry* entry = find(t);
  if (!entry) return Value::default_of(t.type());
  return entry->constant.is_null() ? others_.at(t) : *Value::of_constant(entry->constant);
}

Term Model::constant(Term t) const {
  const Entry* entry = find(t);
  return entry ? entry->constant : Value::default_of(t.type()).to_term();
}

Real Model::division_by_zero(Kind kind, const Real& dividend) const {
  const auto result = divisions_by_zero_.find({kind, dividend});
  return result == divisions_by_zero_.end() ? Real() : result->second;
}

void Model::set_division_by_zero(Kind kind, Real dividend, Real result) {
  divisions_by_zero_.insert_or_assign({kind, std::move(dividend)}, std::move(result));
}

void Model::add_roots(Roots& roots) const {
  for (const auto& [term, constant] : entries_) {
    roots.terms.push_back(term);
    // A null constant marks an entry whose value adds its own roots below.
    if (!constant.is_null()) roots.terms.push_back(constant);
  }
  for (const auto& [term, value] : others_) value.add_roots(roots);
}

}  // namespace norvi
