#include "contexts/blocking_clause.hpp"

#include "models/evaluator.hpp"
#include "terms/boolean.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

bool is_connective(Term formula) {
  switch (formula.kind()) {
    case NORVI_NOT_TERM:
    case NORVI_OR_TERM:
    case NORVI_XOR_TERM:
    case NORVI_ITE_TERM: return true;
    case NORVI_EQ_TERM: return formula[0].type().is_bool();
    default: return false;
  }
}

}  // namespace

Term blocking_clause(TermSpan formulas, const Model& model) {
  Evaluator evaluator(model);
  Terms literals;
  TermSet seen;
  walk_pre_order(formulas, seen, [&](Term t) {
    if (is_connective(t)) return true;
    literals.push_back(t.negated_if(evaluator.holds(t)));
    return false;
  });
  return mk_or(literals);
}

}  // namespace norvi
