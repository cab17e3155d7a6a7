#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

void after_collection(State& state) {
  state.caches = {};
  state.terms = state.types = {.handles = std::nullopt};
  for (const auto& ctx : state.registry) ctx->added_assumptions.clear();
}

void after_reset(State& state) {
  // The library has released every context, but callers may still hold their records.
  for (const auto& ctx : state.registry) ctx->alive = false;
  state = {};
}

template <class EH>
State* new_state() {
  auto* state = new State;
  HighAPI<EH>::Global::register_cleanup([state](High::cleanup_event event) {
    event == High::cleanup_event::GC ? after_collection(*state) : after_reset(*state);
  });
  return state;
}

}  // namespace

template <class EH>
State& state() {
  // Never destroyed: taking a long log apart would only delay the end of the process.
  static State* const instance = new_state<EH>();
  return *instance;
}

template State& state<ExceptionsErrorHandling>();
template State& state<NoErrorHandling>();

// Made at start-up, so that a caller's cleanup hook finds the instance already cleaned.
[[maybe_unused]] static const State* const instances[] = {&state<ExceptionsErrorHandling>(),
                                                          &state<NoErrorHandling>()};

}  // namespace Norvi2::Ext
