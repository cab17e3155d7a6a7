/*
 * Pairs a model with the terms it is meant to fix, and converts the pair to and from assignments
 * and assumptions. The support's order carries through printing, as_map and as_assumptions.
 * from_assumptions gives its assumptions variables that stand for them, then extends the given
 * model so that those variables are true. It does so through one of two helpers: extended_copy
 * sets values directly in a new model, while extended_map goes through terms and from_map. Both
 * put the variables ahead of the given support.
 */
#include "ext/smodel.hpp"

#include <algorithm>
#include <unordered_set>

#include "ext/printing.hpp"
#include "ext/purification.hpp"
#include "ext/value.hpp"

namespace Norvi2::Ext {
namespace {

template <class EH>
void set_value(model_t* model, term_t term, const High::value_view& value) {
  using Model = HighModel<EH>;
  // A refusal raises through the policy in EH, so a single such value in the support stops the
  // whole copy.
  const auto refuse = [](const char* message) { EH::raise_bindings_error(message); };
  Common::match(
      value, [&](const High::Value::Bool& b) { Model::set_bool(model, term, b.value); },
      [&](const High::Value::Rational& q) { Model::set_mpq(model, term, q.value); },
      [&](const High::Value::Algebraic& a) {
        Model::set_algebraic_number(model, term, a.number.get());
      },
      [&](const High::Value::BV& bv) { Model::set_bv_from_list(model, term, bv.bits); },
      [&](const High::Value::Scalar&) {
        refuse("MCSAT approach to building model does not support scalar values");
      },
      [&](const High::Value::Tuple&) {
        refuse("MCSAT approach to building model does not support tuple values");
      },
      [&](const High::Value::Fun&) {
        refuse("MCSAT approach to building model does not support function values");
      });
}

// Value by value, since an irrational one has no term to pass through.
template <class EH>
SupportedModel extended_copy(const SupportedModel& given, const Terms& variables) {
  using Model = HighModel<EH>;
  // Owned until the end, so that a value refused halfway through the loop does not leak the new
  // model.
  OwnedModel copy(Model::empty());
  for (term_t term : given.support) {
    set_value<EH>(copy.get(), term,
                  Model::reveal(given.model, Model::get_value(given.model, term)));
  }
  for (term_t variable : variables) Model::set_bool(copy.get(), variable, true);
  Terms support = variables;
  support.insert(support.end(), given.support.begin(), given.support.end());
  // From here the model belongs to the result, and has to be released through free.
  return SupportedModels<EH>::make(copy.release(), std::move(support));
}

template <class EH>
SupportedModel extended_map(const SupportedModel& given, const Terms& variables) {
  // Variables go first, as in extended_copy, so both helpers give the same support order.
  typename SupportedModels<EH>::Assignment values;
  for (term_t variable : variables) values.emplace_back(variable, HighTerm<EH>::true0());
  for (const auto& entry : SupportedModels<EH>::as_map(given)) values.push_back(entry);
  return SupportedModels<EH>::from_map(values);
}

}  // namespace

template <class EH>
SupportedModel SupportedModels<EH>::make(model_t* model, std::optional<Terms> support) {
  if (!model) EH::raise_norvi_error();
  if (!support) {
    support = HighModel<EH>::collect_defined_terms(model);
    // Ordering by handle makes the default support independent of the order in which the terms
    // were collected.
    std::ranges::sort(*support);
  }
  return {std::move(*support), model};
}

// Copies of a SupportedModel share one model pointer, so a single call ends the model for them
// too.
template <class EH>
void SupportedModels<EH>::free(const t& smodel) {
  HighModel<EH>::free_model(smodel.model);
}

template <class EH>
void SupportedModels<EH>::pp(Format::Formatter& out, const t& smodel) {
  pp_with({}, out, smodel);
}

template <class EH>
void SupportedModels<EH>::pp_with(const Format::ListStyle& style, Format::Formatter& out,
                                  const t& smodel) {
  if (smodel.support.empty()) return Format::fprintf(out, "[]");
  const auto pp_value = [&](Format::Formatter&, term_t term) {
    ValuePrinter<EH>::pp_val(smodel.model, out, HighModel<EH>::get_value(smodel.model, term));
  };
  const auto pp_entry = [&](Format::Formatter&, term_t term) {
    Format::fprintf(out, "@[<2>%a :=@ @[%a@]@]", TermPrinter<EH>::pp, term, pp_value, term);
  };
  Format::pp_list(pp_entry, style)(out, smodel.support);
}

template <class EH>
SupportedModel SupportedModels<EH>::from_map(const Assignment& values,
                                             std::optional<Terms> support) {
  if (!support) {
    // The default support follows the order of the assignment, and a term listed twice appears
    // twice.
    support.emplace();
    for (const auto& [term, value] : values) support->push_back(term);
  }
  return make(HighModel<EH>::from_map(values), std::move(support));
}

template <class EH>
auto SupportedModels<EH>::as_map(const t& smodel) -> Assignment {
  Assignment values;
  for (term_t term : smodel.support) {
    values.emplace_back(term, HighModel<EH>::get_value_as_term(smodel.model, term));
  }
  return values;
}

template <class EH>
Terms SupportedModels<EH>::as_assumptions(const t& smodel) {
  using Term = HighTerm<EH>;
  Terms literals;
  literals.reserve(smodel.support.size());
  for (term_t term : smodel.support) {
    // A formula p that is false gives the literal not p; an integer n with value 3 gives the
    // equation n = 3.
    if (Term::is_bool(term)) {
      literals.push_back(HighModel<EH>::get_bool_value(smodel.model, term) ? term
                                                                           : Term::not1(term));
    } else {
      literals.push_back(Term::eq(term, HighModel<EH>::get_value_as_term(smodel.model, term)));
    }
  }
  return literals;
}

template <class EH>
auto SupportedModels<EH>::from_assumptions(bool mcsat, const std::optional<t>& smodel,
                                           Terms assumptions) -> Assumed {
  // With no assumptions the result holds the given model itself and not a copy, so the two must
  // not both be freed. An empty model is made if none was given.
  if (assumptions.empty()) return {smodel ? *smodel : make(HighModel<EH>::empty()), {}, {}};
  // Sorting brings duplicates together for unique: {7, 3, 7} becomes {3, 7}, so a repeated
  // assumption gets one variable and one side.
  std::ranges::sort(assumptions);
  assumptions.erase(std::unique(assumptions.begin(), assumptions.end()), assumptions.end());

  // Without a model the support is empty, so the loops in the helpers never reach the null
  // pointer.
  const t given = smodel.value_or(t{{}, nullptr});
  const std::unordered_set<term_t> fixed(given.support.begin(), given.support.end());
  Terms variables, sides;
  for (term_t assumption : assumptions) {
    term_t variable = TermPurifier<EH>::get_var(assumption).first;
    // A term of the support has a value already, which may well contradict the assumption.
    if (fixed.contains(variable)) {
      variable = TermPurifier<EH>::stand_in(assumption, HighType<EH>::bool_()).first;
    }
    variables.push_back(variable);
    // Unlike eq, iff fails on an assumption that is no formula.
    sides.push_back(HighTerm<EH>::iff(variable, assumption));
  }
  // Both lists are reversed together, which keeps a variable and its side at the same position.
  // For assumptions 3 and 7, the entries for 7 come first.
  std::ranges::reverse(variables);
  std::ranges::reverse(sides);
  return {(mcsat ? extended_copy<EH> : extended_map<EH>)(given, variables), variables, sides};
}

NORVI_EXT_INSTANTIATE(SupportedModels);

}  // namespace Norvi2::Ext
