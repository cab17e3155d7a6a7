#include "engines/z3/carried_facts.hpp"

#include "engines/succession.hpp"

namespace norvi {
namespace {

using FactOffice = Office<SolvedForm>;

}  // namespace

SolvedForm lease_solved_form(const TermSet& conjuncts) {
  FactOffice& office = FactOffice::of_kind();
  SolvedForm form = office.take();
  if (!office.is_followed_by(conjuncts)) return {};
  if (!conjuncts.contains_all(form.facts())) form = {};
  for (Term conjunct : conjuncts.members())
    if (office.conjuncts().contains(conjunct)) form.hold(conjunct);
  return form;
}

void hand_back(SolvedForm form, size_t checks, TermSet conjuncts) {
  FactOffice::of_kind().leave(checks, std::move(conjuncts), std::move(form));
}

}  // namespace norvi
