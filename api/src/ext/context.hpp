// A library context with the bookkeeping that lets it be printed back as a script. An operation is
// logged before the library sees it, so a call that fails is still part of the script.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>
#include <variant>

#include "ext/assertions.hpp"
#include "ext/config.hpp"
#include "ext/log.hpp"
#include "ext/smodel.hpp"

namespace Norvi2::Ext {

struct PopLastLevel : std::exception {
  const char* what() const noexcept override { return "Norvi2.Ext.PopLastLevel"; }
};

using EnabledOptions = Common::HStrings<std::monostate>;
using ConfigOptions = Common::HStrings<std::string>;

struct LoggedContext {
  std::shared_ptr<Configuration> config;
  context_t* context = nullptr;
  AssertionLevels assertions;
  EnabledOptions options;
  int id = 0;
  bool alive = true;
  ConfigOptions config_options;
  bool mcsat = false;
  // What the last check assumed on its own behalf.
  std::unordered_set<term_t> added_assumptions;
  // The innermost level is a temporary one, which the last check left open.
  bool blocked = false;
  // The outermost depth from which the library's assertions differ from ours, because it refused a
  // formula, a push or a pop without anything being raised.
  std::optional<int> refused_at;
  // The last assertion or check failed, so the library's answer is to an earlier question.
  bool outdated = false;
};

// With none of the last three, a plain check.
struct CheckOptions {
  param_t* param = nullptr;
  std::optional<Terms> assumptions = {};
  // Its support is held at its values. It is only borrowed.
  std::optional<SupportedModel> smodel = {};
  // On MCSAT, terms whose values in the model are only suggested.
  std::optional<Terms> hint = {};
};

struct Interpolation {
  smt_status_t status;
  // With STATUS_UNSAT.
  term_t interpolant = NULL_TERM;
  // With STATUS_SAT: given a support or none, wraps the one model that the check built.
  std::function<SupportedModel(std::optional<Terms>)> model = {};
};

// These hide that CDCL(T) takes only assumptions and MCSAT only a model: either takes both. The
// core then speaks of the caller's assumptions, and the interpolant of the model's support.
template <class EH>
struct Checks {
  using t = std::shared_ptr<LoggedContext>;

  // STATUS_ERROR for as long as the context holds a formula that the library refused.
  static smt_status_t check(const t& ctx, const CheckOptions& options = {});
  // After an assertion or a check that failed, these three fail as if nothing had been checked.
  static SupportedModel get_model(const t& ctx, bool keep_subst = true,
                                  std::optional<Terms> support = {});
  static Terms get_unsat_core(const t& ctx);
  static term_t get_model_interpolant(const t& ctx);
  static Interpolation check_with_interpolation(const t& a, const t& b, bool build_model = true,
                                                param_t* param = nullptr);
};

template <class EH>
struct Contexts : Checks<EH> {
  using t = std::shared_ptr<LoggedContext>;

  static void pp_options(Format::Formatter& out, const EnabledOptions& options);
  static void pp_config_options(Format::Formatter& out, const ConfigOptions& options);
  static const AssertionLevels& assertions(const t& ctx) { return ctx->assertions; }
  static EnabledOptions options(const t& ctx) { return ctx->options; }
  static ConfigOptions config_options(const t& ctx) { return ctx->config_options; }
  // The instance's log as if this were its only context.
  static Log log(const t& ctx);
  static bool is_alive(const t& ctx) { return ctx->alive; }
  static bool is_mcsat(const t& ctx) { return ctx->mcsat; }
  static int id(const t& ctx) { return ctx->id; }
  // These two find freed contexts too.
  static std::optional<t> of_id(int id);
  static std::vector<t> all();
  static Script to_sexp(const t& ctx, const OptionalArrays& arrays = {});
  static void pp(Format::Formatter& out, const t& ctx);
  static void pp_log(Format::Formatter& out, const t& ctx);

  static t malloc(const std::shared_ptr<Configuration>& config = nullptr);
  static t malloc_mcsat();
  static t malloc_logic(const std::string& logic);
  static void free(const t& ctx);
  static smt_status_t status(const t& ctx);
  static void reset(const t& ctx);
  static void push(const t& ctx);
  static void pop(const t& ctx);
  static void goto_(const t& ctx, int depth);
  static void enable_option(const t& ctx, const std::string& name);
  static void disable_option(const t& ctx, const std::string& name);
  static void assert_formula(const t& ctx, term_t formula);
  static void assert_formulas(const t& ctx, const Terms& formulas);
  static void assert_blocking_clause(const t& ctx);
  static void set_fixed_var_order(const t& ctx, const Terms& order);
  static void set_initial_var_order(const t& ctx, const Terms& order);
  static void stop(const t& ctx);
};

}  // namespace Norvi2::Ext
