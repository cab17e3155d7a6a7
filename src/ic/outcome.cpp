/*
 * Prints outcomes and supplies the links from which a chain of attempts is built. The candidate is
 * moved from one attempt to the next, and an Elim ends the chain.
 */
#include "ic/outcome.hpp"

namespace qe::IC::Substs {
namespace {

void pp_subst(term_t var, Format::Formatter& out, const Epsilon& e) {
  Format::fprintf(out, "{%a <- %a} with %a", Term::pp, var, Term::pp, e.term,
                  Format::pp_list(Term::pp), e.conditions);
}

}  // namespace

void pp_substs(term_t var, Format::Formatter& out, const outcome& result) {
  const auto pp_terms = Format::pp_list(Term::pp);
  if (const auto* exact = std::get_if<Elim>(&result))
    return Format::fprintf(out, "Elim %a", Term::pp, exact->term);
  Norvi2::Common::match(
      std::get<Continue>(result).candidate,
      [&](const Epsilon& e) {
        Format::fprintf(out, "Epsilon %a", std::bind_front(pp_subst, var), e);
      },
      [&](const NonLinear& n) {
        n.terms.empty() ? Format::fprintf(out, "Nothing")
                        : Format::fprintf(out, "NonLinear %a", pp_terms, n.terms);
      });
}

Continuation or_else(Continuation first, Continuation second) {
  return [first = std::move(first), second = std::move(second)](best candidate) {
    outcome result = first(std::move(candidate));
    auto* open = std::get_if<Continue>(&result);
    // An Elim is returned without running `second`, so no later attempt can replace it.
    return open ? second(std::move(open->candidate)) : result;
  };
}

outcome ident(best candidate) { return Continue{std::move(candidate)}; }

outcome nil(best candidate) {
  // A NonLinear candidate survives the failure, because its terms equal the variable whatever
  // another literal says; only an Epsilon is reset.
  return Continue{std::holds_alternative<Epsilon>(candidate) ? Nothing : std::move(candidate)};
}

}  // namespace qe::IC::Substs
