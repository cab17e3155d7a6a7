/*
 * Prints types and terms, either in the library's own syntax through pph or as S-expressions
 * through pp and to_sexp. Types are put together here, one level at a time, while terms are handed
 * to a TermRenderer. The notations that set_notation stores in the shared caches are consulted
 * when a type is rendered, and a label found there or in its name takes the place of the
 * structure. The pp and pph methods check the handle first and print a placeholder for an invalid
 * one.
 */
#include "ext/printing.hpp"

#include <ranges>

#include "ext/state.hpp"
#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

// Renders a function sort from its rendered parts. For domain A, B and range R, no style gives
// (Fun A B R), Tuple gives (Array (Tuple A B) R) and Curry gives (Array A (Array B R)).
Sexp function_type(Sexps domain, Sexp range, std::optional<ArrayStyle> style) {
  if (!style) {
    domain.push_back(range);
    return sexp("Fun", std::move(domain));
  }
  // Reduces the domain to a single index, so the loop below wraps the range just once.
  if (style == ArrayStyle::Tuple) domain = {grouped("Tuple", domain)};
  // Works from the last argument outwards, so that the first argument indexes the outermost array,
  // in the order in which node_renderer.cpp nests its selects.
  for (const Sexp& index : domain | std::views::reverse) range = sexp("Array", {index, range});
  return range;
}

// Renders one level of a type. The parts are taken from `rendered` instead of by a recursive call.
template <class EH>
Sexp type_structure(type_t type, std::optional<ArrayStyle> style, BottomUp<Sexp>& rendered) {
  const auto part = [&](type_t child) { return rendered(child); };
  return Common::match(
      HighType<EH>::reveal(type), [](High::BoolType) { return atom("Bool"); },
      [](High::IntType) { return atom("Int"); }, [](High::RealType) { return atom("Real"); },
      [](High::BvType bv) {
        return sexp("_", {atom("BitVec"), atom(bv.width)});
      },
      [&](const High::TupleType& tuple) {
        return sexp("Tuple", List::map(part, tuple.components));
      },
      [&](const High::FunctionType& function) {
        const auto& [domain, range] = function;
        return function_type(List::map(part, domain), part(range), style);
      },
      [&](const auto&) {
        // Types without a case above fall back on the library's text. The height of 10000 lines
        // leaves room for long text, which would otherwise be cut short.
        return leaf<HighType<EH>>(type, [](type_t t) {
          return HighAPI<EH>::PP::type_string(t, High::display{80, 10000, 0});
        });
      });
}

}  // namespace

Sexp sexp(std::string head, Sexps args) {
  // The head becomes the first item, so "f" with a and b gives (f a b). Without arguments the
  // result is still a list, (f), and not the bare atom.
  args.insert(args.begin(), atom(std::move(head)));
  return list(std::move(args));
}

void pp_sep(Format::Formatter& out) { Format::fprintf(out, "@ "); }
void pp_sep_break(Format::Formatter& out) { Format::fprintf(out, "@,"); }

template <class EH>
void TypePrinter<EH>::pph(int height, Format::Formatter& out, type_t type) {
  if (!HighType<EH>::check(type)) return Format::fprintf(out, "null_type");
  Format::fprintf(out, "%s", HighAPI<EH>::PP::type_string(type, High::display{80, height, 0}));
}

template <class EH>
void TypePrinter<EH>::pp(Format::Formatter& out, type_t type) {
  if (!HighType<EH>::check(type)) return Format::fprintf(out, "null_type");
  pp_sexp(out, to_sexp(type));
}

template <class EH>
Sexp TypePrinter<EH>::to_sexp(type_t root, std::optional<ArrayStyle> style) {
  // Made afresh for each call, so a notation or switch changed between two calls takes effect in
  // the next one.
  BottomUp<Sexp> rendered;
  return rendered.run(root, [&](type_t type) {
    // The label is tried first, and the structure is built only if there is none.
    const auto label = label_of<HighType<EH>>(type, state<EH>().caches.type_notations,
                                              use_type_notations, use_type_names);
    return label ? *label : type_structure<EH>(type, style, rendered);
  });
}

template <class EH>
void TypePrinter<EH>::set_notation(type_t type, Notation notation) {
  // A later notation for the same type replaces the earlier one.
  state<EH>().caches.type_notations.insert_or_assign(type, std::move(notation));
}

template <class EH>
void TermPrinter<EH>::pph(int height, Format::Formatter& out, term_t term) {
  if (!HighTerm<EH>::check(term)) return Format::fprintf(out, "null_term");
  Format::fprintf(out, "%s", HighAPI<EH>::PP::term_string(term, High::display{80, height, 0}));
}

template <class EH>
void TermPrinter<EH>::pp(Format::Formatter& out, term_t term) {
  if (!HighTerm<EH>::check(term)) return Format::fprintf(out, "null_term");
  pp_sexp(out, to_sexp(term));
}

template <class EH>
Sexp TermPrinter<EH>::to_sexp(term_t term, const OptionalArrays& arrays) {
  return TermRenderer<EH>(arrays).term(term);
}

template <class EH>
void TermPrinter<EH>::set_notation(term_t term, Notation notation) {
  state<EH>().caches.term_notations.insert_or_assign(term, std::move(notation));
}

NORVI_EXT_INSTANTIATE(TypePrinter);
NORVI_EXT_INSTANTIATE(TermPrinter);

}  // namespace Norvi2::Ext
