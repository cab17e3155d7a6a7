/*
 * Presents the recorded formulas of a context as one flat list, as an S-expression or as printed
 * text; where the content of a level is unknown, the list throws but the other two put a marker in
 * its place.
 */
#include "ext/assertions.hpp"

#include <ranges>

#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {

template <class EH>
Terms AssertionStacks<EH>::assertions(const t& stack) {
  Terms formulas;
  // Levels and the formulas in each are stored newest first, so both are reversed: levels {d, c}
  // and {b, a} give a, b, c, d.
  for (const level& formulas_of_level : stack.levels | std::views::reverse) {
    if (!formulas_of_level) throw BlockingClauseUsage();
    formulas.insert(formulas.end(), formulas_of_level->rbegin(), formulas_of_level->rend());
  }
  return formulas;
}

template <class EH>
Sexp AssertionStacks<EH>::to_sexp(const t& stack, const OptionalArrays& arrays) {
  TermRenderer<EH> render(arrays);
  // Levels keep their stored order here, innermost first.
  return list(List::map(
      [&](const level& formulas) {
        if (!formulas) return atom("BlockingClauseUsage");
        return list(List::map([&](term_t formula) { return render.term(formula); }, *formulas));
      },
      stack.levels));
}

template <class EH>
void AssertionStacks<EH>::pp(Format::Formatter& out, const t& stack) {
  const auto pp_level = [&](Format::Formatter&, const level& formulas) {
    if (!formulas) return Format::fprintf(out, "@[<v>??@]");
    Format::fprintf(out, "@[<v>%a@]", Format::pp_list(TermPrinter<EH>::pp), *formulas);
  };
  Format::fprintf(out, "@[<v>%a@]", Format::pp_list(pp_level), stack.levels);
}

NORVI_EXT_INSTANTIATE(AssertionStacks);

}  // namespace Norvi2::Ext
