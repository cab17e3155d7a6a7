#include "engines/sat/carried_encoding.hpp"

#include "engines/carried.hpp"

namespace norvi {
namespace {

/// An encoding that has more gates than this for every subterm that its last engine used is
/// mostly about formulas of the past, and would only slow the next engine.
constexpr size_t kMostTermsOfThePast = 2;

using Encodings = Carried<CarriedEncoding>;

bool fits(const CarriedEncoding& carried, const TermSet& conjuncts) {
  return carried.encoding && conjuncts.contains_all(carried.held);
}

}  // namespace

CarriedEncoding take_encoding(const TermSet& conjuncts) {
  Encodings& encodings = Encodings::of_kind();
  CarriedEncoding carried = encodings.take();
  // An engine that does not repeat the last one gets an encoding of its own, unguarded.
  const bool repeats = encodings.is_repeated_by(conjuncts);
  if (!repeats || !fits(carried, conjuncts)) carried = {};
  if (!carried.encoding) carried.encoding = std::make_unique<Encoding>();
  if (!repeats) return carried;
  Encoding& e = *carried.encoding;
  for (Term conjunct : conjuncts.members())
    if (encodings.conjuncts().contains(conjunct) && carried.held.insert(conjunct))
      e.clauses.require(e.blaster.wire(conjunct));
  carried.guard = e.circuit.input();
  return carried;
}

void carry_encoding(CarriedEncoding carried, size_t checks, size_t terms, TermSet conjuncts) {
  Encoding& encoding = *carried.encoding;
  const bool is_kept =
      carried.guard != kHigh && encoding.blaster.size() <= kMostTermsOfThePast * terms;
  if (is_kept) encoding.clauses.require(-carried.guard);
  Encodings::of_kind().put(checks, std::move(conjuncts),
                           is_kept ? std::move(carried) : CarriedEncoding{});
}

}  // namespace norvi
