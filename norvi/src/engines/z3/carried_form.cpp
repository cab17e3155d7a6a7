#include "engines/z3/carried_form.hpp"

#include "engines/carried.hpp"

namespace norvi {
namespace {

using Forms = Carried<SolvedForm>;

}  // namespace

SolvedForm take_solved_form(const TermSet& conjuncts) {
  Forms& forms = Forms::of_kind();
  SolvedForm form = forms.take();
  if (!forms.is_repeated_by(conjuncts)) return {};
  if (!conjuncts.contains_all(form.held())) form = {};
  for (Term conjunct : conjuncts.members())
    if (forms.conjuncts().contains(conjunct)) form.hold(conjunct);
  return form;
}

void carry_solved_form(SolvedForm form, size_t checks, TermSet conjuncts) {
  Forms::of_kind().put(checks, std::move(conjuncts), std::move(form));
}

}  // namespace norvi
