// Contexts and their checks. A status comes back as a plain value under every policy, STATUS_ERROR
// included. Optional arguments come last, and a null pointer stands for an absent record.
#pragma once

#include <optional>

#include "high/glue.hpp"

namespace Norvi2::High {

// Creates contexts, asserts formulas in them, runs the checks and fetches what a check leaves
// behind. The usual path is malloc, assert_formula or assert_formulas, a check, then get_model or
// get_unsat_core, and at last free_context. Since a check's status bypasses the policy, the caller
// must look at it before choosing the next step. The model in an interpolation_result is a raw
// pointer that the record does not release.
struct interpolation_result {
  smt_status status;
  /// With STATUS_UNSAT.
  term_t interpolant = Low::null_term;
  /// With STATUS_SAT, if one was asked for.
  std::optional<model_t*> model = {};
};

// Holds no state. Members set directly to a C function, such as free_context and stop_search,
// bypass the policy altogether.
template <class EH>
struct ContextModule {
  using G = Glue<EH>;
  using Params = const param_t*;

  // The pointer goes through the policy's check, so a null context is reported there. The caller
  // owns the result.
  static auto malloc(const ctx_config_t* config = nullptr) {
    return EH::return_ptr(norvi_new_context(config));
  }
  static constexpr auto free_context = norvi_free_context;
  static smt_status status(context_t* ctx) { return read(norvi_context_status(ctx)); }
  static constexpr auto reset_context = norvi_reset_context;
  static constexpr Action<EH, norvi_push> push{};
  static constexpr Action<EH, norvi_pop> pop{};
  static auto enable_option(context_t* ctx, const std::string& name) {
    return G::toUnit(norvi_context_enable_option(ctx, name.c_str()));
  }
  static auto disable_option(context_t* ctx, const std::string& name) {
    return G::toUnit(norvi_context_disable_option(ctx, name.c_str()));
  }
  static constexpr Action<EH, norvi_assert_formula> assert_formula{};
  static auto assert_formulas(context_t* ctx, TermList fs) {
    return G::toUnit(norvi_assert_formulas(ctx, fs.count(), fs.data()));
  }
  static constexpr Action<EH, norvi_assert_blocking_clause> assert_blocking_clause{};

  static smt_status check(context_t* ctx, Params param = nullptr) {
    return read(norvi_check_context(ctx, param));
  }

  // The C function takes param before the list; here it moves to the end so that it can be left
  // out.
  static smt_status check_with_assumptions(context_t* ctx, TermList literals,
                                           Params param = nullptr) {
    return read(
        norvi_check_context_with_assumptions(ctx, param, literals.count(), literals.data()));
  }

  static smt_status check_with_model(context_t* ctx, model_t* m, TermList support,
                                     Params param = nullptr) {
    return read(norvi_check_context_with_model(ctx, param, m, support.count(), support.data()));
  }

  static smt_status check_with_model_and_hint(context_t* ctx, TermList hard, TermList hint,
                                              model_t* m, Params param = nullptr) {
    // The library wants one array with the hard terms in front and their number as the last
    // argument, so the order of these two copies matters. Hard {p, q} and hint {r} give {p, q, r}
    // with size 3 and count 2.
    Terms all(hard.begin(), hard.end());
    all.insert(all.end(), hint.begin(), hint.end());
    return read(norvi_check_context_with_model_and_hint(ctx, param, m, all.size(), all.data(),
                                                        hard.count()));
  }

  static smt_status set_fixed_var_order(context_t* ctx, TermList order) {
    return read(norvi_mcsat_set_fixed_var_order(ctx, order.count(), order.data()));
  }

  static smt_status set_initial_var_order(context_t* ctx, TermList order) {
    return read(norvi_mcsat_set_initial_var_order(ctx, order.count(), order.data()));
  }

  static interpolation_result check_with_interpolation(context_t* a, context_t* b,
                                                       bool build_model = true,
                                                       Params param = nullptr) {
    // The C call reads both contexts from this record and writes its interpolant and model back
    // into it.
    interpolation_context_t pair{a, b, 0, nullptr};
    interpolation_result result{
        read(norvi_check_context_with_interpolation(&pair, param, build_model))};
    // Each output is copied only under the status that provides it; otherwise the interpolant
    // stays null_term and the model stays empty.
    if (result.status == STATUS_UNSAT) result.interpolant = pair.interpolant;
    if (result.status == STATUS_SAT && build_model) result.model = pair.model;
    return result;
  }

  static constexpr auto stop_search = norvi_stop_search;
  static auto get_model(context_t* ctx, bool keep_subst = true) {
    return EH::return_ptr(norvi_get_model(ctx, keep_subst));
  }
  // toList adds a temporary term vector as the output argument and copies its contents before
  // releasing it.
  static auto get_unsat_core(context_t* ctx) { return G::toList(norvi_get_unsat_core, ctx); }
  static constexpr Handle<EH, norvi_get_model_interpolant> get_model_interpolant{};

 private:
  static constexpr auto read = Low::Conv::smt_status::read;
};

}  // namespace Norvi2::High
