#include "ext/protocol.hpp"

#include <span>

#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

// Calls the library itself, since the typed API hides a refusal that the policy lets pass.
template <class EH>
void add(LoggedContext& ctx, std::span<const term_t> formulas) {
  if (auto& level = ctx.assertions.levels.front()) {
    level->insert(level->begin(), formulas.begin(), formulas.end());
  }
  const auto count = static_cast<uint32_t>(formulas.size());
  const int result = EH::return_sint(norvi_assert_formulas(ctx.context, count, formulas.data()));
  if (result < 0 && !ctx.refused_at) ctx.refused_at = ctx.assertions.depth();
}

}  // namespace

template <class EH>
void Protocol<EH>::action(const LoggedContext& ctx, ActionForms::t act) {
  if (!ctx.alive) {
    const auto command = Format::asprintf(
        "%a", pp_sexp, Actions<EH>::to_sexp(ActionForms::ContextAction{0, std::move(act)}));
    EH::raise_bindings_error("Trying to take action %s on dead context #%i", command, ctx.id);
  }
  state<EH>().log.push_front(ActionForms::ContextAction{ctx.id, std::move(act)});
}

template <class EH>
void Protocol<EH>::unblock(LoggedContext& ctx) {
  if (ctx.blocked) pop_level(ctx);
}

template <class EH>
void Protocol<EH>::push_level(LoggedContext& ctx) {
  action(ctx, ActionForms::Push{});
  ctx.assertions.levels.emplace_front(std::in_place);
  HighContext<EH>::push(ctx.context);
}

template <class EH>
void Protocol<EH>::pop_level(LoggedContext& ctx) {
  action(ctx, ActionForms::Pop{});
  if (ctx.assertions.depth() == 0) throw PopLastLevel();
  if (ctx.refused_at == ctx.assertions.depth()) ctx.refused_at.reset();
  ctx.assertions.levels.pop_front();
  ctx.blocked = false;
  HighContext<EH>::pop(ctx.context);
}

template <class EH>
void Protocol<EH>::assert_formula(LoggedContext& ctx, term_t formula) {
  action(ctx, ActionForms::AssertFormula{formula});
  add<EH>(ctx, {&formula, 1});
}

template <class EH>
void Protocol<EH>::assert_formulas(LoggedContext& ctx, const Terms& formulas) {
  action(ctx, ActionForms::AssertFormulas{formulas});
  if (!formulas.empty()) add<EH>(ctx, formulas);
}

NORVI_EXT_INSTANTIATE(Protocol);

}  // namespace Norvi2::Ext
