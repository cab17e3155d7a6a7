/*
 * Records a model's values over its support as term handles, with text for those that no term
 * denotes, and renders the record as definitions. The entries of texts follow the order of the
 * NULL_TERM entries in values: read fills them in that order and to_sexp consumes them in the same
 * one. take keeps the latest snapshot for a support and hands it out again while the values stay
 * the same.
 */
#include "ext/snapshot.hpp"

#include "ext/state.hpp"
#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

constexpr const char* unprintable = "Can't print";

// For a value that is no constant: a function becomes a lambda, an irrational number its text.
template <class EH>
std::variant<term_t, std::string> describe(model_t* model, term_t term) {
  using Model = HighModel<EH>;
  // Failing to describe a value is not an error for the caller: either exception leads to the
  // fixed text below.
  try {
    const auto node = Model::get_value(model, term);
    const auto view = Model::reveal(model, node);
    if (const auto* irrational = std::get_if<High::Value::Algebraic>(&view)) {
      return High::Algebraic::to_string(irrational->number.get());
    }
    // A handle that is not positive denotes no term, and falls through to the fixed text as well.
    if (const term_t value = Model::val_as_term(model, node); value > 0) return value;
  } catch (const typename EH::NorviException&) {
  } catch (const typename EH::NorviBindingsException&) {
  }
  return unprintable;
}

// Calls the library itself: a value without a term is no failure here, under any policy.
template <class EH>
ModelSnapshot read(model_t* model, const Shared<Terms>& support) {
  const auto size = static_cast<uint32_t>(support->size());
  ModelSnapshot snapshot{support, Terms(size), {}};
  // Copied by value, because failing calls below overwrite the library's report; it is put back
  // once the fallback loop is done.
  const error_report_t last_error = *norvi_error_report();
  // One call fetches the whole array if every value has a term. Otherwise the loop asks term by
  // term, so one irrational value does not cost the others their handles.
  if (norvi_term_array_value(model, size, support->data(), snapshot.values.data()) == 0) {
    return snapshot;
  }
  for (uint32_t i = 0; i < size; ++i) {
    snapshot.values[i] = norvi_get_value_as_term(model, (*support)[i]);
    if (snapshot.values[i] != NULL_TERM) continue;
    Common::match(
        describe<EH>(model, (*support)[i]), [&](term_t value) { snapshot.values[i] = value; },
        [&](const std::string& text) { snapshot.texts.push_back(text); });
  }
  *norvi_error_report() = last_error;
  return snapshot;
}

}  // namespace

template <class EH>
Shared<ModelSnapshot> Snapshots<EH>::take(const SupportedModel& smodel) {
  auto& snapshots = state<EH>().caches.snapshots;
  const auto known = snapshots.find(smodel.support);
  if (known == snapshots.end()) {
    return snapshots.emplace(smodel.support, read<EH>(smodel.model, smodel.support)).first->second;
  }
  // A search often checks again and again against the same values.
  Shared<ModelSnapshot>& latest = known->second;
  // Reading over the stored support lets successive snapshots share one list of terms.
  ModelSnapshot current = read<EH>(smodel.model, latest->support);
  if (current.values != latest->values || current.texts != latest->texts) {
    // Replaces the cached handle alone; log entries that hold the earlier snapshot keep it
    // unchanged.
    latest = std::move(current);
  }
  return latest;
}

template <class EH>
Format::Sexp Snapshots<EH>::to_sexp(const ModelSnapshot& snapshot, const OptionalArrays& arrays) {
  TermRenderer<EH> render(arrays);
  std::vector<Sexp> definitions;
  auto text = snapshot.texts.begin();
  for (size_t i = 0; i < snapshot.values.size(); ++i) {
    const term_t term = (*snapshot.support)[i], value = snapshot.values[i];
    // A lambda splits into parameters and body. Other values, NULL_TERM included, come back with
    // no parameters.
    const auto [parameters, body] = as_lambda<EH>(value);
    definitions.push_back(
        sexp("define-fun", {render.term(term), render.parameters(parameters),
                            render.type(HighTerm<EH>::type_of_term(term)),
                            value == NULL_TERM ? atom(*text++) : render.term(body)}));
  }
  return list(std::move(definitions));
}

NORVI_EXT_INSTANTIATE(Snapshots);

}  // namespace Norvi2::Ext
