/*
 * Makes, measures, prints and converts slices of bit-vector terms. Absent indices mean the whole
 * extractee, and build brings full-width indices to that form, which to_term and width then handle
 * without a range.
 */
#include "ext/slice.hpp"

#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {

template <class EH>
TermSlice Slices<EH>::build(term_t extractee, std::optional<t::Indices> indices) {
  if (!HighTerm<EH>::is_bitvector(extractee))
    throw Common::Assert_failure("ext/slice.cpp", __LINE__, 0);
  // For an 8-bit term {0, 8} is dropped, so the slice compares equal to one built without indices.
  if (indices && *indices == t::Indices{0, width({extractee})}) indices.reset();
  return {extractee, indices};
}

template <class EH>
term_t Slices<EH>::to_term(const t& slice) {
  if (!slice.indices) return slice.extractee;
  const auto [low, high] = *slice.indices;
  // The high index is one past the last bit but bvextract includes both ends: {4, 8} extracts bits
  // 4 to 7.
  return HighTerm<EH>::BV::bvextract(slice.extractee, low, high - 1);
}

template <class EH>
void Slices<EH>::pp(Format::Formatter& out, const t& slice) {
  const ExtTermForms::SliceStruct alone{BoolStruct::Leaf<t>{slice}};
  pp_sexp(out, TermRenderer<EH>().extended(alone));
}

template <class EH>
int Slices<EH>::width(const t& slice) {
  if (!slice.indices) return Occurrences<EH>::width_of_term(slice.extractee);
  return slice.indices->second - slice.indices->first;
}

template <class EH>
bool Slices<EH>::is_free(term_t x, const t& slice) {
  return Occurrences<EH>::is_free(x, slice.extractee);
}

template <class EH>
TermSet Slices<EH>::fv(const t& slice) {
  return Occurrences<EH>::fv(slice.extractee);
}

NORVI_EXT_INSTANTIATE(Slices);

}  // namespace Norvi2::Ext
