/*
 * Keeps three records in step for a context: the log shared by the instance, the context's own
 * list of assertion levels, and the state inside the library. Each operation starts with action(),
 * which turns away a dead context before anything has changed. What the library answers goes
 * through note_refusal, which remembers the shallowest depth at which it refused. That mark stays
 * until the level it belongs to is popped.
 */
#include "ext/protocol.hpp"

#include <algorithm>
#include <span>

#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

// Takes the library's own result, since the typed API hides a refusal that the policy lets pass.
template <class EH>
void note_refusal(LoggedContext& ctx, int32_t result, int depth) {
  // `outdated` tells of the latest call only, while refused_at keeps the smallest depth: a refusal
  // at 3 after one at 1 leaves 1. `outdated` is set first because return_sint applies the error
  // policy and may throw.
  ctx.outdated = result < 0;
  if (EH::return_sint(result) < 0) ctx.refused_at = std::min(depth, ctx.refused_at.value_or(depth));
}

template <class EH>
void add(LoggedContext& ctx, std::span<const term_t> formulas) {
  // A level may hold no list, and then the formulas go to the library only. Otherwise the new
  // batch goes in front in its own order: adding a, b to a level with c gives a, b, c.
  if (auto& level = ctx.assertions.levels.front()) {
    level->insert(level->begin(), formulas.begin(), formulas.end());
  }
  const auto count = static_cast<uint32_t>(formulas.size());
  note_refusal<EH>(ctx, norvi_assert_formulas(ctx.context, count, formulas.data()),
                   ctx.assertions.depth());
}

}  // namespace

template <class EH>
void Protocol<EH>::action(const LoggedContext& ctx, ActionForms::t act) {
  if (!ctx.alive) {
    const auto command = Actions<EH>::to_sexp(ActionForms::ContextAction{0, std::move(act)});
    EH::raise_bindings_error("Trying to take action %a on dead context #%i", pp_sexp, command,
                             ctx.id);
  }
  state<EH>().log.push_front(ActionForms::ContextAction{ctx.id, std::move(act)});
}

template <class EH>
void Protocol<EH>::unblock(LoggedContext& ctx) {
  // Goes through pop_level, so this pop is logged like any other and a replay performs it too.
  if (ctx.blocked) pop_level(ctx);
}

template <class EH>
void Protocol<EH>::push_level(LoggedContext& ctx) {
  action(ctx, ActionForms::Push{});
  ctx.assertions.levels.emplace_front(std::in_place);
  // Without its level, the library would keep for good what is asserted next.
  note_refusal<EH>(ctx, norvi_push(ctx.context), 0);
}

template <class EH>
void Protocol<EH>::pop_level(LoggedContext& ctx) {
  action(ctx, ActionForms::Pop{});
  if (ctx.assertions.depth() == 0) throw PopLastLevel();
  // Must come before pop_front, while depth() still counts the level that is going away. A refusal
  // at a shallower depth stays on record.
  if (ctx.refused_at == ctx.assertions.depth()) ctx.refused_at.reset();
  ctx.assertions.levels.pop_front();
  ctx.blocked = false;
  // A refusal is noted at depth 0, which no pop can clear, since pop_level throws at that depth.
  note_refusal<EH>(ctx, norvi_pop(ctx.context), 0);
}

template <class EH>
void Protocol<EH>::assert_formula(LoggedContext& ctx, term_t formula) {
  action(ctx, ActionForms::AssertFormula{formula});
  add<EH>(ctx, {&formula, 1});
}

template <class EH>
void Protocol<EH>::assert_formulas(LoggedContext& ctx, const Terms& formulas) {
  action(ctx, ActionForms::AssertFormulas{formulas});
  // An empty list is logged, but the library is not called and `outdated` keeps its value.
  if (!formulas.empty()) add<EH>(ctx, formulas);
}

NORVI_EXT_INSTANTIATE(Protocol);

}  // namespace Norvi2::Ext
