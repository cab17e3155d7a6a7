/*
 * Creates contexts and carries out the operations on them, keeping each LoggedContext in step with
 * the library's own context. Most operations go to Protocol first, which logs them, then to
 * HighContext, and only then change the record's fields, so a library call that raises leaves
 * those fields as they were. All contexts share the state of their error handling: a log with the
 * newest entry first, and a registry in which a context's id is its position. Freeing a context
 * leaves it in the registry, so ids are not reused.
 */
#include "ext/context.hpp"

#include "ext/protocol.hpp"
#include "ext/script.hpp"
#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

using A = ActionForms;

// Writes one entry to a line as the quoted key, an arrow and whatever pp_value writes. Both
// callbacks write to the captured out, so pp_value needs no formatter of its own.
template <class Table, class PrintValue>
void pp_table(Format::Formatter& out, const Table& table, const PrintValue& pp_value) {
  const auto pp_entry = [&](Format::Formatter&, const auto& entry) {
    Format::fprintf(out, "\"%s\"@ -> ", entry.first);
    pp_value(entry.second);
  };
  Format::fprintf(out, "@[<v>%a@]", Format::pp_list(pp_entry), table.to_list());
}

// A context made from a configuration that is only needed for that.
template <class EH, class Configure>
auto malloc_with(const Configure& configure) {
  const auto config = Configs<EH>::malloc();
  // The library's config is freed on every way out, also when configure or the creation of the
  // context raises. The context still shares the Configuration, which holds the recorded options.
  const std::unique_ptr<ctx_config_t, void (*)(ctx_config_t*)> owner(config->config,
                                                                     norvi_free_config);
  configure(config);
  return Contexts<EH>::malloc(config);
}

// Setting a variable order is not passed to Protocol, so it leaves no log entry and needs its own
// test for a freed context. The test runs while the arguments are evaluated, before the library is
// called.
template <class EH>
context_t* for_ordering(const LoggedContext& ctx) {
  if (!ctx.alive) {
    EH::raise_bindings_error("Trying to set the variable order of dead context #%i", ctx.id);
  }
  return ctx.context;
}

}  // namespace

template <class EH>
void Contexts<EH>::pp_options(Format::Formatter& out, const EnabledOptions& options) {
  pp_table(out, options, [](std::monostate) {});
}

template <class EH>
void Contexts<EH>::pp_config_options(Format::Formatter& out, const ConfigOptions& options) {
  pp_table(out, options, [&](const std::string& value) { Format::fprintf(out, "\"%s\"", value); });
}

// Drops the creation and the actions of other contexts and keeps everything else, such as
// declarations, in the same order. The context's own actions get id 0, which is rendered without a
// context wrapper. For context 1, the entries push on 1, pop on 0, creation of 1, a declaration
// and creation of 0 become push on 0, creation of 1 and the declaration.
template <class EH>
Log Contexts<EH>::log(const t& ctx) {
  Log own;
  for (const A::log_entry& entry : state<EH>().log) {
    const auto* creation = std::get_if<A::NewContext>(&entry);
    if (const auto* step = std::get_if<A::ContextAction>(&entry)) {
      if (step->id == ctx->id) own.push_back(A::ContextAction{0, step->action});
    } else if (!creation || creation->id == ctx->id) {
      own.push_back(entry);
    }
  }
  return own;
}

template <class EH>
auto Contexts<EH>::of_id(int id) -> std::optional<t> {
  const auto& registry = state<EH>().registry;
  if (id < 0 || id >= std::ssize(registry)) return std::nullopt;
  return registry[id];
}

template <class EH>
auto Contexts<EH>::all() -> std::vector<t> {
  return state<EH>().registry;
}

template <class EH>
Script Contexts<EH>::to_sexp(const t& ctx, const OptionalArrays& arrays) {
  return script_of<EH>(log(ctx), arrays);
}

template <class EH>
void Contexts<EH>::pp(Format::Formatter& out, const t& ctx) {
  AssertionStacks<EH>::pp(out, ctx->assertions);
}

template <class EH>
void Contexts<EH>::pp_log(Format::Formatter& out, const t& ctx) {
  pp_script(out, to_sexp(ctx));
}

template <class EH>
auto Contexts<EH>::malloc(const std::shared_ptr<Configuration>& config) -> t {
  State& instance = state<EH>();
  // Without a configuration the library gets a null config, and the context starts with no logic,
  // no options and mcsat false.
  const Configuration settings = config ? *config : Configuration{nullptr};
  // The entry goes in before the library call and gets its id only afterwards. If that call
  // raises, nothing is registered and the next context takes the same id.
  auto& creation = instance.log.emplace_front(A::NewContext{settings.logic});
  auto ctx = std::make_shared<LoggedContext>();
  ctx->config = config;
  ctx->context = HighContext<EH>::malloc(settings.config);
  ctx->id = std::get<A::NewContext>(creation).id = static_cast<int>(instance.registry.size());
  ctx->config_options = settings.options;
  ctx->mcsat = settings.mcsat;
  // The registry holds a share of its own, so the record outlives the caller's last pointer to it.
  return instance.registry.emplace_back(std::move(ctx));
}

template <class EH>
auto Contexts<EH>::malloc_mcsat() -> t {
  return malloc_with<EH>([](const auto& config) {
    Configs<EH>::set(config, "solver-type", "mcsat");
    Configs<EH>::set(config, "model-interpolation", "true");
  });
}

template <class EH>
auto Contexts<EH>::malloc_logic(const std::string& logic) -> t {
  return malloc_with<EH>([&](const auto& config) { Configs<EH>::default_(config, logic); });
}

template <class EH>
void Contexts<EH>::free(const t& ctx) {
  // Must come before the library call, which would otherwise get a context that is already freed.
  // Freeing adds no log entry.
  if (!ctx->alive) EH::raise_bindings_error("Trying to free dead context #%i", ctx->id);
  HighContext<EH>::free_context(ctx->context);
  ctx->alive = false;
}

template <class EH>
smt_status_t Contexts<EH>::status(const t& ctx) {
  Protocol<EH>::action(*ctx, A::GetStatus{});
  // A refusal means that the library's status would be about other assertions than the recorded
  // ones, so it is not asked. The test is for presence, so a refusal at depth 0 counts too.
  return ctx->refused_at ? STATUS_ERROR : HighContext<EH>::status(ctx->context);
}

// Needs no unblock, since the temporary level goes with all the others. With nothing asserted on
// either side the two agree again, which is why refused_at is cleared. Enabled options stay.
template <class EH>
void Contexts<EH>::reset(const t& ctx) {
  Protocol<EH>::action(*ctx, A::ResetAssertions{});
  HighContext<EH>::reset_context(ctx->context);
  ctx->assertions = {};
  ctx->blocked = false;
  ctx->refused_at.reset();
  ctx->outdated = false;
}

template <class EH>
void Contexts<EH>::push(const t& ctx) {
  // A check may have left its temporary level open. Without this, the new level would be nested
  // inside it.
  Protocol<EH>::unblock(*ctx);
  Protocol<EH>::push_level(*ctx);
}

template <class EH>
void Contexts<EH>::pop(const t& ctx) {
  // Without this, the pop would take the temporary level of the last check and not the caller's.
  Protocol<EH>::unblock(*ctx);
  Protocol<EH>::pop_level(*ctx);
}

template <class EH>
void Contexts<EH>::goto_(const t& ctx, int depth) {
  // The temporary level has to be gone before the depth is compared. At most one of the loops then
  // does anything: going from depth 1 to 3 pushes twice, and each step is logged as an ordinary
  // push.
  Protocol<EH>::unblock(*ctx);
  while (ctx->assertions.depth() < depth) push(ctx);
  while (ctx->assertions.depth() > depth) pop(ctx);
}

template <class EH>
void Contexts<EH>::enable_option(const t& ctx, const std::string& name) {
  Protocol<EH>::action(*ctx, A::EnableOption{name});
  HighContext<EH>::enable_option(ctx->context, name);
  // Records only what was enabled through this call and not disabled since, so options that the
  // library has on by default are not listed.
  ctx->options.replace(name, {});
}

template <class EH>
void Contexts<EH>::disable_option(const t& ctx, const std::string& name) {
  Protocol<EH>::action(*ctx, A::DisableOption{name});
  HighContext<EH>::disable_option(ctx->context, name);
  ctx->options.remove(name);
}

template <class EH>
void Contexts<EH>::assert_formula(const t& ctx, term_t formula) {
  // Otherwise the formula would land in the temporary level and be lost when that level is popped.
  Protocol<EH>::unblock(*ctx);
  Protocol<EH>::assert_formula(*ctx, formula);
}

template <class EH>
void Contexts<EH>::assert_formulas(const t& ctx, const Terms& formulas) {
  Protocol<EH>::unblock(*ctx);
  Protocol<EH>::assert_formulas(*ctx, formulas);
}

template <class EH>
void Contexts<EH>::assert_blocking_clause(const t& ctx) {
  Protocol<EH>::unblock(*ctx);
  Protocol<EH>::action(*ctx, A::AssertBlockingClause{});
  // The library forms the clause itself and no term for it is taken here, so the record of this
  // level is emptied, not extended. This happens before the call and so holds even if the call
  // raises.
  ctx->assertions.levels.front().reset();
  HighContext<EH>::assert_blocking_clause(ctx->context);
}

template <class EH>
void Contexts<EH>::set_fixed_var_order(const t& ctx, const Terms& order) {
  HighContext<EH>::set_fixed_var_order(for_ordering<EH>(*ctx), order);
}

template <class EH>
void Contexts<EH>::set_initial_var_order(const t& ctx, const Terms& order) {
  HighContext<EH>::set_initial_var_order(for_ordering<EH>(*ctx), order);
}

template <class EH>
void Contexts<EH>::stop(const t& ctx) {
  Protocol<EH>::action(*ctx, A::Stop{});
  HighContext<EH>::stop_search(ctx->context);
}

NORVI_EXT_INSTANTIATE(Contexts);

}  // namespace Norvi2::Ext
