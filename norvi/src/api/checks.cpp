// Checks without a context, and DIMACS export.
#include <algorithm>
#include <string_view>

#include "api/objects.hpp"
#include "contexts/context.hpp"
#include "engines/sat/sat_engine.hpp"

using namespace norvi;

namespace {

bool is_delegate(std::string_view name) { return name == "cadical"; }

void require_propositional(Term formula) {
  // Comes before the look at the features, so a formula that cannot be asserted is reported as
  // such and not as unsupported.
  require_assertable(formula);
  if (is_propositional(formula.features())) return;
  // One code is reported, so the order decides: a formula with both functions and tuples gives
  // CTX_UF_NOT_SUPPORTED. What matches none of the three tests gets the arithmetic code.
  const error_code_t code = formula.has(kFunctions) ? CTX_UF_NOT_SUPPORTED
                            : formula.has(kTuples)  ? CTX_TUPLE_NOT_SUPPORTED
                            : formula.has(kSorts)   ? CTX_SCALAR_NOT_SUPPORTED
                                                    : CTX_ARITH_NOT_SUPPORTED;
  throw Failure{.code = code, .term1 = formula.handle()};
}

}  // namespace

int32_t norvi_has_delegate(const char* delegate) {
  // Gives 1 or 0, and -1 for a null name.
  return guard<int32_t>(-1, [&] { return is_delegate(text_of(delegate)); });
}

smt_status_t norvi_check_formula(term_t formula, const char* logic, model_t** model,
                                 const char* delegate) {
  return norvi_check_formulas(&formula, 1, logic, model, delegate);
}

// The one delegate is also the SAT solver that we use unasked.
smt_status_t norvi_check_formulas(const term_t formulas[], uint32_t n, const char* logic,
                                  model_t** model, const char* delegate) {
  return guard(STATUS_ERROR, [&] {
    Config config;
    if (logic) config.set_defaults_for(logic);
    // A null delegate is accepted. An unknown one fails before the context exists and before a
    // handle is checked.
    if (delegate && !is_delegate(delegate)) throw Failure{.code = CTX_UNKNOWN_DELEGATE};
    Context context(config);
    context.add(terms(n, formulas));
    const smt_status_t status = context.check();
    // The caller's pointer is written for STATUS_SAT alone. After another status it still has its
    // old value, so the status must be looked at first.
    if (status == STATUS_SAT && model) *model = new_object<model_t>(context.model());
    return status;
  });
}

int32_t norvi_export_formula_to_dimacs(term_t formula, const char* filename, int32_t simplify,
                                       smt_status_t* status) {
  return norvi_export_formulas_to_dimacs(&formula, 1, filename, simplify, status);
}

int32_t norvi_export_formulas_to_dimacs(const term_t formulas[], uint32_t n, const char* filename,
                                        int32_t simplify, smt_status_t* status) {
  return guard<int32_t>(-1, [&] {
    const Terms checked = terms(n, formulas);
    // The whole list is vetted before the export starts, so a refused formula leaves no file half
    // written.
    std::ranges::for_each(checked, require_propositional);
    // Dereferenced before the export for the same reason: a null status fails before a file is
    // touched.
    smt_status_t& result = deref(status);
    result = export_dimacs(checked, text_of(filename), simplify);
    // Gives 1 if the status is still unknown after the export and 0 if it is known; -1 is left for
    // failures.
    return result == STATUS_UNKNOWN;
  });
}
