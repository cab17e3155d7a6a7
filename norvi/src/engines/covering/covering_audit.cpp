#include "engines/covering/covering_audit.hpp"

#include <optional>

#include "base/failure.hpp"
#include "engines/carried.hpp"
#include "engines/covering/polynomial_form.hpp"
#include "engines/covering/search.hpp"
#include "projection/nonlinear/algebraic_memo.hpp"
#include "terms/sum.hpp"

namespace norvi {
namespace {

using Finding = Audit::Finding;

/// The value of x if the formula is a x + b = 0.
std::optional<std::pair<Term, Rational>> pinned(Term formula) {
  if (formula.is_negated() || formula.kind() != NORVI_EQ_TERM || !formula[0].type().is_arithmetic())
    return std::nullopt;
  Sum sum;
  sum.add(formula[0]).add(formula[1], -1);
  if (sum.summands().size() != 1 || !sum.summands().front().monomial.is_unknown())
    return std::nullopt;
  const auto& [x, a] = sum.summands().front();
  return std::pair(x, -sum.constant() / a);
}

class CoveringAudit final : public Audit {
 public:
  CoveringAudit(bool over_integers, const StopFlag& stop)
      : over_integers_(over_integers), stop_(stop) {}

  Finding check(TermSpan formulas, std::span<const Assumption> assumptions, uint64_t work) override
      try {
    model_.reset();
    Model model;
    std::optional<Terms> given = hold(formulas, assumptions, model);
    if (!given) return Finding::Confirmed;
    Terms rewritten;
    for (Term formula : *given) rewritten.push_back(form_(formula));
    rewritten.insert(rewritten.end(), form_.definitions().begin(), form_.definitions().end());
    smt_status_t status = covering::search(rewritten, model, {work, stop_}, &memo_);
    if (status == STATUS_UNKNOWN && !stop_)
      status = covering::search(rewritten, model, {work, stop_, true}, &memo_);
    switch (status) {
      case STATUS_UNSAT: return Finding::Confirmed;
      case STATUS_SAT:
        if (over_integers_) return Finding::Unable;
        model_ = std::move(model);
        return Finding::Disproved;
      default: return Finding::Unsettled;
    }
  } catch (const Failure&) {
    return Finding::Unable;
  }

  Model model() override { return form_.original(*model_); }

 private:
  /// Puts in the model the value of each unknown that is assumed, or that an equation pins: a
  /// search that chose such an unknown late would sample the others at roots of polynomials of high
  /// degree, where Z3's algebraic numbers take minutes over one root isolation. The formulas to
  /// search, or nothing if two values clash.
  static std::optional<Terms> hold(TermSpan formulas, std::span<const Assumption> assumptions,
                                   Model& model) {
    const auto held = [&](Term term, const Value& value) {
      const bool clashes = model.defines(term) && model.value(term) != value;
      if (!clashes) model.set(term, value);
      return !clashes;
    };
    Terms given(formulas.begin(), formulas.end());
    for (const auto& [term, value] : assumptions) {
      if (term.type().is_bool())
        given.push_back(term.negated_if(!value.boolean()));
      else if (!held(term, value))
        return std::nullopt;
    }
    for (Term formula : given)
      for (Term conjunct : conjuncts_of(formula))
        if (const auto pin = pinned(conjunct); pin && !held(pin->first, Value(pin->second)))
          return std::nullopt;
    return given;
  }

  const bool over_integers_;
  const StopFlag& stop_;
  covering::PolynomialForm form_;
  nonlinear::AlgebraicMemo memo_;
  /// Of the rewritten formulas; translated back only when read.
  std::optional<Model> model_;
};

}  // namespace

std::unique_ptr<Audit> covering_audit(bool over_integers, const StopFlag& stop) {
  return std::make_unique<CoveringAudit>(over_integers, stop);
}

}  // namespace norvi
