/*
 * Answers whether a term occurs in another and which uninterpreted terms a term contains. Both
 * searches use an explicit stack instead of recursion, so a deep term cannot exhaust the call
 * stack. Answers go into two tables in the shared state: is_free records one for every term it
 * finishes, while fv records only the term it was asked about. A table that has grown past its
 * limit is emptied at the start of a query, not in the middle of a search.
 */
#include "ext/occurrences.hpp"

#include <algorithm>
#include <unordered_set>

#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

// A long run cannot afford to keep every answer.
constexpr size_t max_occurrences_kept = 1 << 20;
constexpr size_t max_variable_sets_kept = 1 << 12;

// Packs the pair into one number, x in the upper half and t in the lower, so 3 and 5 give 3 * 2^32
// + 5. Without the cast to uint32_t, a negative t would be sign-extended over the bits of x.
uint64_t key(term_t x, term_t t) { return uint64_t(uint32_t(x)) << 32 | uint32_t(t); }

Terms children(High::termstruct node) {
  return List::map([](const term_t* slot) { return *slot; }, slots_of(node));
}

// Inner terms get no set of their own: over a chain, those would take quadratic space.
template <class EH>
TermSet uninterpreted_terms(Terms pending) {
  const auto& known = state<EH>().caches.fv_table;
  std::unordered_set<term_t> seen;
  TermSet found;
  while (!pending.empty()) {
    const term_t t = pending.back();
    pending.pop_back();
    // Subterms can be shared, and without this check a shared one would be walked again for each
    // path that leads to it.
    if (!seen.insert(t).second) continue;
    // A subterm that was asked about before contributes its stored set, and the walk does not go
    // below it.
    if (const auto entry = known.find(t); entry != known.end()) {
      found.insert(entry->second.begin(), entry->second.end());
    } else if (HighTerm<EH>::constructor(t) == NORVI_UNINTERPRETED_TERM) {
      found.insert(t);
    } else {
      for (term_t child : children(HighTerm<EH>::reveal(t))) pending.push_back(child);
    }
  }
  return found;
}

}  // namespace

template <class EH>
bool Occurrences<EH>::is_free_termstruct(term_t x, const High::termstruct& node) {
  return std::ranges::any_of(children(node), [x](term_t child) { return is_free(x, child); });
}

template <class EH>
bool Occurrences<EH>::is_free(term_t x, term_t t) {
  auto& table = state<EH>().caches.is_free_table;
  if (table.size() > max_occurrences_kept) table.clear();

  // The terms from t down to the one being searched, each with its children still to search.
  std::vector<std::pair<term_t, Terms>> path;
  // Returns true once x is known to occur. False means either a stored negative answer, which
  // leaves the path alone, or a new term that was put on the path to be searched.
  const auto enter = [&](term_t next) {
    if (next == x) return true;
    if (const auto entry = table.find(key(x, next)); entry != table.end()) return entry->second;
    path.emplace_back(next, children(HighTerm<EH>::reveal(next)));
    return false;
  };

  bool found = enter(t);
  while (!path.empty()) {
    auto& [parent, unsearched] = path.back();
    if (found || unsearched.empty()) {
      // A find holds for every term still on the path, since each contains the next, so all of
      // them are recorded as true while the path unwinds. Running out of children records false
      // for this term alone. `parent` refers into the path, hence the store before the pop.
      table.emplace(key(x, parent), found);
      path.pop_back();
    } else {
      // Copied and removed before enter() runs, because enter() may grow the path and invalidate
      // `unsearched`.
      const term_t child = unsearched.back();
      unsearched.pop_back();
      found = enter(child);
    }
  }
  return found;
}

template <class EH>
TermSet Occurrences<EH>::fv_termstruct(const High::termstruct& node) {
  // An atomic node may itself be the uninterpreted term, so it is looked up as a term.
  if (const auto* atomic = std::get_if<High::Atomic>(&node)) return fv(atomic->term);
  return uninterpreted_terms<EH>(children(node));
}

template <class EH>
TermSet Occurrences<EH>::fv(term_t t) {
  auto& table = state<EH>().caches.fv_table;
  if (const auto entry = table.find(t); entry != table.end()) return entry->second;
  if (table.size() > max_variable_sets_kept) table.clear();
  return table.emplace(t, uninterpreted_terms<EH>({t})).first->second;
}

template <class EH>
int Occurrences<EH>::width_of_term(term_t t) {
  return HighType<EH>::bvsize(HighTerm<EH>::type_of_term(t));
}

NORVI_EXT_INSTANTIATE(Occurrences);

}  // namespace Norvi2::Ext
