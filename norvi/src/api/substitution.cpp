// Substitution in one term or in many, which then share what is rewritten.
#include "terms/substitution.hpp"

#include <algorithm>

#include "api/boundary.hpp"

using namespace norvi;

term_t norvi_subst_term(uint32_t n, const term_t from[], const term_t to[], term_t t) {
  return norvi_subst_term_array(n, from, to, 1, &t) == 0 ? t : NULL_TERM;
}

int32_t norvi_subst_term_array(uint32_t n, const term_t from[], const term_t to[], uint32_t m,
                               term_t handles[]) {
  return guard_call([&] {
    Substitution substitution(terms(n, from), terms(n, to));
    Terms results = terms(m, handles);
    for (Term& t : results) t = substitution(t);
    std::ranges::transform(results, handles, &Term::handle);
  });
}
