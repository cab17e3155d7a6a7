/*
 * Keeps function values in one canonical form by normalising in the constructor, which updated
 * also goes through. Comparison can then work on the stored parts alone.
 */
#include "models/function.hpp"

#include <algorithm>

#include "models/finite_types.hpp"

namespace norvi {

Function::Function(Type type, Value otherwise, Mappings mappings)
    : type_(type), otherwise_(std::move(otherwise)), mappings_(std::move(mappings)) {
  // The default must be settled first, since it decides which mappings are redundant.
  choose_commonest_default();
  std::erase_if(mappings_, [&](const auto& mapping) { return mapping.second == otherwise_; });
}

// The default is the commonest result, and the least of those that tie. That needs no work unless
// the mappings cover half of the domain.
void Function::choose_commonest_default() {
  const uint64_t points = mappings_.empty() ? kManyValues : count_tuples(type_.domain());
  // Below half, the old default holds at more than half of the points and has already won.
  if (2 * mappings_.size() < points) return;
  std::map<Value, uint64_t> uses;
  // Fills in the unmapped points with the old default, so that every point is counted once.
  for (uint64_t n = 0; n < points; ++n)
    ++uses[mappings_.try_emplace(nth_tuple(type_.domain(), n), otherwise_).first->second];
  // The map is sorted and max_element returns the first maximum, so a tie goes to the least result
  // whatever the old default was.
  otherwise_ =
      std::ranges::max_element(uses, {}, [](const auto& use) { return use.second; })->first;
}

const Value& Function::operator()(const Value::Tuple& args) const {
  const auto mapping = mappings_.find(args);
  return mapping == mappings_.end() ? otherwise_ : mapping->second;
}

Function Function::updated(Value::Tuple args, Value result) const {
  Mappings mappings = mappings_;
  mappings.insert_or_assign(std::move(args), std::move(result));
  return {type_, otherwise_, std::move(mappings)};
}

std::strong_ordering operator<=>(const Function& a, const Function& b) {
  const std::strong_ordering order = a.otherwise_ <=> b.otherwise_;
  return order != 0 ? order : a.mappings_ <=> b.mappings_;
}

}  // namespace norvi
