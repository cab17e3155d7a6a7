/*
 * Records each constant it creates in one table shared by the whole process, by which a term is
 * later found to mention one of them.
 */
#include "ic/witnesses.hpp"

#include <algorithm>

namespace qe::IC {
namespace {

auto& witnesses() {
  static const auto table = Ext::Global::hTerms_create<Norvi2::Unit>(64);
  return *table;
}

}  // namespace

term_t new_witness(type_t type) {
  const term_t witness = Term::new_uninterpreted(type);
  witnesses().add(witness, {});
  return witness;
}

bool mentions_witness(term_t t) {
  return std::ranges::any_of(Term::fv(t), [](term_t x) { return witnesses().mem(x); });
}

}  // namespace qe::IC
