// Configurations, parameters and contexts.
#include "api/objects.hpp"
#include "base/stop.hpp"
#include "contexts/context.hpp"
#include "contexts/interpolation.hpp"

using namespace norvi;

struct ctx_config_s final : Object {
  Config config;
};

struct param_s final : Object {
  Parameters parameters;
};

struct context_s final : Object {
  explicit context_s(const Config& config) : context(config) {}

  // Of the three objects here, only this one overrides the hook, passing the roots on to its
  // Context.
  void prepare_for_collection(Roots& roots) override { context.prepare_for_collection(roots); }

  Context context;
};

namespace {

// live can fail, so this is called inside a guarded body, as the functions below do.
Context& context(context_t* ctx) { return live(ctx).context; }

// A null record stands for the default parameters. The result is a copy, so a check does not
// depend on the caller's record once it has begun.
Parameters parameters(const param_t* params) {
  return params ? live(params).parameters : Parameters{};
}

template <class Body>
smt_status_t guard_status(Body body) {
  return guard(STATUS_ERROR, body);
}

/// A stop of a context that the call checks is let through from the call's first instruction to its
/// last: it ends the check even before the context has begun it, and goes with the call.
template <class Body>
smt_status_t check_of(const context_t* first, const context_t* second, Body body) {
  // The object must have a name: a temporary would be gone at the semicolon, before the body runs.
  // It is built ahead of the guard and destroyed after it, so it also spans the checking of the
  // handles.
  const StopFlag::Call call(check_stop(), first, second);
  return guard_status(body);
}

// Shared by the two calls below that take an order, which are thus treated alike. STATUS_IDLE only
// says that the order was accepted; it is not read from the context.
smt_status_t advise_order(context_t* ctx, uint32_t n, const term_t order[]) {
  return guard_status([&] {
    context(ctx).advise_order(terms(n, order));
    return STATUS_IDLE;
  });
}

}  // namespace

ctx_config_t* norvi_new_config() {
  return guard<ctx_config_t*>(nullptr, [] { return new_object<ctx_config_t>(); });
}

void norvi_free_config(ctx_config_t* config) { discard(config); }

int32_t norvi_set_config(ctx_config_t* config, const char* name, const char* value) {
  return guard_call([&] { live(config).config.set(text_of(name), text_of(value)); });
}

int32_t norvi_default_config_for_logic(ctx_config_t* config, const char* logic) {
  return guard_call([&] { live(config).config.set_defaults_for(text_of(logic)); });
}

param_t* norvi_new_param_record() {
  return guard<param_t*>(nullptr, [] { return new_object<param_t>(); });
}

void norvi_free_param_record(param_t* params) { discard(params); }

void norvi_default_params_for_context(const context_t*, param_t* params) {
  // The function returns nothing, so a failure shows in the error report alone. The same goes for
  // norvi_reset_context.
  guard_call([&] { live(params).parameters = {}; });
}

int32_t norvi_set_param(param_t* params, const char* name, const char* value) {
  return guard_call([&] { live(params).parameters.set(text_of(name), text_of(value)); });
}

context_t* norvi_new_context(const ctx_config_t* config) {
  // A null config stands for the defaults. The conditional yields a copy of the config, so a later
  // norvi_set_config does not reach a context already made from it.
  return guard<context_t*>(
      nullptr, [&] { return new_object<context_t>(config ? live(config).config : Config{}); });
}

void norvi_free_context(context_t* ctx) { discard(ctx); }

smt_status_t norvi_context_status(context_t* ctx) {
  // STATUS_ERROR is also what the guard returns for a bad handle, so the error report has to tell
  // the two apart.
  return guard_status([&] { return context(ctx).status(); });
}

void norvi_reset_context(context_t* ctx) {
  guard_call([&] { context(ctx).reset(); });
}

int32_t norvi_push(context_t* ctx) {
  return guard_call([&] { context(ctx).push(); });
}

int32_t norvi_pop(context_t* ctx) {
  return guard_call([&] { context(ctx).pop(); });
}

int32_t norvi_context_enable_option(context_t* ctx, const char* option) {
  return guard_call([&] { context(ctx).options().set(text_of(option), true); });
}

int32_t norvi_context_disable_option(context_t* ctx, const char* option) {
  return guard_call([&] { context(ctx).options().set(text_of(option), false); });
}

int32_t norvi_assert_formula(context_t* ctx, term_t formula) {
  return norvi_assert_formulas(ctx, 1, &formula);
}

int32_t norvi_assert_formulas(context_t* ctx, uint32_t n, const term_t formulas[]) {
  // The handles are all checked before add is entered: if the third of three is bad, the first two
  // are not asserted either.
  return guard_call([&] { context(ctx).add(terms(n, formulas)); });
}

int32_t norvi_assert_blocking_clause(context_t* ctx) {
  return guard_call([&] { context(ctx).add_blocking_clause(); });
}

smt_status_t norvi_check_context(context_t* ctx, const param_t*) {
  return check_of(ctx, nullptr, [&] { return context(ctx).check(); });
}

smt_status_t norvi_check_context_with_assumptions(context_t* ctx, const param_t*, uint32_t n,
                                                  const term_t assumptions[]) {
  // The assumptions are checked inside the body, so a bad handle among them gives STATUS_ERROR and
  // no check is started.
  return check_of(ctx, nullptr, [&] { return context(ctx).check_assuming(terms(n, assumptions)); });
}

smt_status_t norvi_check_context_with_model(context_t* ctx, const param_t* params, model_t* model,
                                            uint32_t n, const term_t support[]) {
  // Passing n again as m puts the whole list in the leading part and leaves the hints empty.
  return norvi_check_context_with_model_and_hint(ctx, params, model, n, support, n);
}

smt_status_t norvi_check_context_with_model_and_hint(context_t* ctx, const param_t* params,
                                                     model_t* model, uint32_t n,
                                                     const term_t handles[], uint32_t m) {
  return check_of(ctx, nullptr, [&] {
    // Has to precede the split, because first(m) on a shorter span is undefined. m = n is allowed
    // and gives an empty tail.
    if (m > n) throw Failure{.code = WRONG_NUMBER_OF_ARGUMENTS, .badval = m};
    const Terms all = terms(n, handles);
    // With n = 5 and m = 3, handles 0 to 2 are checked against the model and 3 and 4 are the
    // hints. Both spans point into the local list, which must outlive the call.
    return context(ctx).check_against(live(model).model, TermSpan(all).first(m),
                                      TermSpan(all).subspan(m), parameters(params));
  });
}

smt_status_t norvi_mcsat_set_fixed_var_order(context_t* ctx, uint32_t n, const term_t order[]) {
  return advise_order(ctx, n, order);
}

smt_status_t norvi_mcsat_set_initial_var_order(context_t* ctx, uint32_t n, const term_t order[]) {
  return advise_order(ctx, n, order);
}

smt_status_t norvi_check_context_with_interpolation(interpolation_context_t* pair,
                                                    const param_t* params, int32_t build_model) {
  // These arguments are worked out before the guard is entered, so a null pair must not be
  // dereferenced or throw here. The body then reports it through deref.
  return check_of(pair ? pair->ctx_A : nullptr, pair ? pair->ctx_B : nullptr, [&] {
    Context& a = context(deref(pair).ctx_A);
    Interpolation result =
        interpolate(a.engine(), context(pair->ctx_B).engine(), parameters(params));
    // The results are written only for the status they belong to. Otherwise the fields of the pair
    // keep what they held, so a caller must go by the returned status and not by the fields.
    if (result.status == STATUS_UNSAT) pair->interpolant = result.interpolant.handle();
    // A model is made only on request. Just the model is moved out of the result, so its status
    // can still be returned below.
    if (result.status == STATUS_SAT && build_model)
      pair->model = new_object<model_t>(std::move(result.model));
    return result.status;
  });
}

// Works with the StopFlag::Call in check_of, which names the contexts whose stop is let through.
// There is no guard here, and the pointer is passed on without going through live.
void norvi_stop_search(context_t* ctx) { stop_check_of(ctx); }

int32_t norvi_get_unsat_core(context_t* ctx, term_vector_t* core) {
  // The core is computed before fill is entered, so if that fails the caller's vector is
  // untouched.
  return guard_call([&] { fill(core, context(ctx).unsat_core()); });
}

term_t norvi_get_model_interpolant(context_t* ctx) {
  return guard_handle([&] { return context(ctx).model_interpolant(); });
}

// No unknown is ever substituted away, so a model always holds them all.
model_t* norvi_get_model(context_t* ctx, int32_t) {
  return guard<model_t*>(nullptr, [&] { return new_object<model_t>(context(ctx).model()); });
}
