// CDCL(T) is given a model as the literals that describe it. MCSAT is given assumptions as fresh
// variables that are true in the model, tied to them in a temporary level. What we add either way
// is taken out again of the cores and interpolants that the library returns.
#include "ext/bottom_up.hpp"
#include "ext/context.hpp"
#include "ext/protocol.hpp"
#include "ext/purification.hpp"
#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

using A = ActionForms;

// A check without the refused formula could answer sat, and be wrong.
template <class EH, class Search>
smt_status_t logged_check(LoggedContext& ctx, A::t act, const Search& search) {
  // The check is logged even if it is then not run because a formula was refused earlier.
  Protocol<EH>::action(ctx, std::move(act));
  const smt_status_t status = ctx.refused_at ? STATUS_ERROR : search();
  // answer_stands reads this, so after a failed check the queries for a model, core or interpolant
  // do not reach the library. A later check that ends without an error clears it.
  ctx.outdated = status == STATUS_ERROR;
  return status;
}

// If not, leaves the error report of a context that has not been checked.
bool answer_stands(const LoggedContext& ctx) {
  if (!ctx.outdated && !ctx.refused_at) return true;
  norvi_clear_error();
  norvi_error_report()->code = CTX_INVALID_OPERATION;
  return false;
}

// Does not read the assumptions of the options: check_on_mcsat comes here either without any or
// after turning them into variables.
template <class EH>
smt_status_t check_against(LoggedContext& ctx, const SupportedModel& smodel,
                           const CheckOptions& options) {
  const A::CheckSatAssumingModel act{options.param, Snapshots<EH>::take(smodel)};
  return logged_check<EH>(ctx, act, [&] {
    if (options.hint) {
      return HighContext<EH>::check_with_model_and_hint(ctx.context, smodel.support, *options.hint,
                                                        smodel.model, options.param);
    }
    return HighContext<EH>::check_with_model(ctx.context, smodel.model, smodel.support,
                                             options.param);
  });
}

template <class EH>
smt_status_t check_on_mcsat(LoggedContext& ctx, const CheckOptions& options) {
  Terms assumptions = options.assumptions.value_or(Terms{});
  if (options.smodel && assumptions.empty()) {
    return check_against<EH>(ctx, *options.smodel, options);
  }
  // A hint with neither a model nor assumptions comes this way too, as check_against needs a
  // model.
  const auto [smodel, variables, sides] =
      SupportedModels<EH>::from_assumptions(true, options.smodel, std::move(assumptions));
  const OwnedModel owner(smodel.model);
  if (!sides.empty()) {
    Protocol<EH>::push_level(ctx);
    // Marked before anything is asserted, so the mark is there even if an assertion throws. The
    // level stays open after the check, and the next check begins with unblock.
    ctx.blocked = true;
    Protocol<EH>::assert_formulas(ctx, sides);
    ctx.added_assumptions.insert(variables.begin(), variables.end());
  }
  return check_against<EH>(ctx, smodel, options);
}

template <class EH>
smt_status_t check_on_cdclt(LoggedContext& ctx, const CheckOptions& options) {
  Terms all = options.assumptions.value_or(Terms{});
  if (options.smodel) {
    const Terms literals = SupportedModels<EH>::as_assumptions(*options.smodel);
    all.insert(all.end(), literals.begin(), literals.end());
    // Only literals that describe the model count as added. The caller's own assumptions do not,
    // which is how the two are told apart in the core.
    ctx.added_assumptions.insert(literals.begin(), literals.end());
  }
  return logged_check<EH>(ctx, A::CheckSatAssuming{options.param, all}, [&] {
    return HighContext<EH>::check_with_assumptions(ctx.context, all, options.param);
  });
}

struct Refutation {
  term_t interpolant;
  Terms core;
};

template <class EH>
Refutation refutation_on_mcsat(LoggedContext& ctx) {
  using Term = HighTerm<EH>;
  // An interpolant is requested even when the caller wants a core, because the core is read off
  // the added variables that occur in it.
  Protocol<EH>::action(ctx, A::GetUnsatModelInterpolant{});
  const term_t interpolant =
      EH::return_sint(answer_stands(ctx) ? norvi_get_model_interpolant(ctx.context) : NULL_TERM);
  if (interpolant == NULL_TERM || ctx.added_assumptions.empty()) return {interpolant, {}};
  Terms core;
  // Each added variable becomes true, and its body goes into the core. A variable that occurs
  // twice is collected once, since rewrite settles a replaced part at its first step and reuses
  // the result.
  const term_t rest = rewrite<Term>(interpolant, [&](term_t part) -> std::optional<term_t> {
    if (!ctx.added_assumptions.contains(part)) return std::nullopt;
    core.push_back(TermPurifier<EH>::get_body(part));
    return Term::true0();
  });
  // rewrite asks for parts from last to first, so the bodies were collected backwards.
  return {rest, {core.rbegin(), core.rend()}};
}

template <class EH>
Refutation refutation_on_cdclt(LoggedContext& ctx) {
  using Term = HighTerm<EH>;
  Protocol<EH>::action(ctx, A::GetUnsatCore{});
  // A failure must not pass for an empty core, whose interpolant would refute every model.
  High::TermVector core;
  if (!answer_stands(ctx) || norvi_get_unsat_core(ctx.context, core.address()) < 0) {
    return {EH::return_sint(NULL_TERM), {}};
  }
  Terms added, given;
  for (term_t literal : core.to_list()) {
    (ctx.added_assumptions.contains(literal) ? added : given).push_back(literal);
  }
  // If the library's core is {p, a, q}, with p and q taken from the model, the interpolant is not
  // (p and q) and the core handed back is {a}.
  return {ctx.added_assumptions.empty() ? Term::true0() : Term::not1(Term::andN(added)), given};
}

template <class EH>
Refutation refutation(LoggedContext& ctx) {
  return ctx.mcsat ? refutation_on_mcsat<EH>(ctx) : refutation_on_cdclt<EH>(ctx);
}

template <class EH>
auto model_maker(model_t* model) {
  // A missing model is reported only when the caller asks for it, so a sat answer can still be
  // returned without one.
  return [model](std::optional<Terms> support) {
    if (!model) {
      EH::raise_bindings_error(
          "Asking for model after interpolation query without model construction.");
    }
    return SupportedModels<EH>::make(model, std::move(support));
  };
}

}  // namespace

template <class EH>
smt_status_t Checks<EH>::check(const t& ctx, const CheckOptions& options) {
  // What the last check left, its level and its record of additions, has to go before this one
  // adds its own.
  Protocol<EH>::unblock(*ctx);
  ctx->added_assumptions.clear();
  // An empty list of assumptions still counts as given; the plain check is for options that have
  // none of the three.
  if (options.assumptions || options.smodel || options.hint) {
    return ctx->mcsat ? check_on_mcsat<EH>(*ctx, options) : check_on_cdclt<EH>(*ctx, options);
  }
  return logged_check<EH>(*ctx, A::CheckSat{options.param},
                          [&] { return HighContext<EH>::check(ctx->context, options.param); });
}

template <class EH>
SupportedModel Checks<EH>::get_model(const t& ctx, bool keep_subst, std::optional<Terms> support) {
  Protocol<EH>::action(*ctx, A::GetModel{keep_subst});
  model_t* model = answer_stands(*ctx) ? norvi_get_model(ctx->context, keep_subst) : nullptr;
  return SupportedModels<EH>::make(model, std::move(support));
}

template <class EH>
Terms Checks<EH>::get_unsat_core(const t& ctx) {
  // Nothing is cached: asking for the core and then the interpolant queries the library twice and
  // logs both.
  return refutation<EH>(*ctx).core;
}

template <class EH>
term_t Checks<EH>::get_model_interpolant(const t& ctx) {
  return refutation<EH>(*ctx).interpolant;
}

template <class EH>
Interpolation Checks<EH>::check_with_interpolation(const t& a, const t& b, bool build_model,
                                                   param_t* param) {
  if (!a->alive || !b->alive) {
    EH::raise_bindings_error("Trying to involve dead context %i in check with interpolation",
                             a->alive ? b->id : a->id);
  }
  Protocol<EH>::unblock(*a);
  Protocol<EH>::unblock(*b);
  // With two contexts involved, this does not go through logged_check but follows the same order:
  // log first, then stop with an error if a formula was refused.
  state<EH>().log.push_front(A::CheckSatWithInterpolation{param, build_model, a->id, b->id});
  if (a->refused_at || b->refused_at) return {STATUS_ERROR};
  const auto [status, interpolant, model] =
      HighContext<EH>::check_with_interpolation(a->context, b->context, build_model, param);
  // The one answer covers both contexts, so a failure makes both outdated.
  a->outdated = b->outdated = status == STATUS_ERROR;
  if (status == STATUS_SAT)
    return {.status = status, .model = model_maker<EH>(model.value_or(nullptr))};
  return {status, interpolant};
}

NORVI_EXT_INSTANTIATE(Checks);

}  // namespace Norvi2::Ext
