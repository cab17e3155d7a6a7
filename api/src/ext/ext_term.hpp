// Operations on extended terms, and the way from a term to one.
#pragma once

#include "ext/ext_term_forms.hpp"
#include "ext/ext_term_map.hpp"

namespace Norvi2::Ext {

template <class EH>
struct BitArrays : ExtTermForms {
  // The blocks of a non-empty array of bits, least significant first.
  static std::vector<t> bvarray(const Terms& bits);
  // A bit array becomes Bits, SliceStruct or Concat; anything else, TermStruct.
  static t of_qterm(High::termstruct view);
  static t of_term(term_t term);
};

template <class EH>
struct ExtTerms : BitArrays<EH> {
  using t = ExtTermForms::t;

  static void pp(Format::Formatter& out, const t& e);
  static term_t to_term(const t& e);
  // Turns a TermStruct into a Term and leaves every other form alone.
  static t build(const t& e);
  static int width(const t& e);
  static bool is_free(term_t x, const t& e);
  static TermSet fv(const t& e);
  static type_t typeof_(const t& e);

  template <class Monad>
  using MTerm = ExtTermMap<Monad>;
};

}  // namespace Norvi2::Ext
