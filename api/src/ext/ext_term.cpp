/*
 * Turns extended terms back into library terms and answers questions about their width, type and
 * free variables. Each operation picks a case by form and recurses through blocks and slices, down
 * to ordinary terms or term views, which it hands to HighTerm, Slices or Occurrences. Bits and
 * blocks are stored least significant first, an order that the conversion has to respect. The
 * free-variable queries share one traversal, any_part.
 */
#include "ext/ext_term.hpp"

#include <numeric>

#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

using E = ExtTermForms;

// Builds the operands first and then applies the operator to all of them at once, so a conjunction
// of three slices becomes one bvand of three terms. What is neither a leaf, And nor Or is a
// negation, with its operand as the first part.
template <class EH>
term_t bitwise_term(const E::slice_struct& s) {
  using BV = typename HighTerm<EH>::BV;
  if (s.leaf()) return Slices<EH>::to_term(*s.leaf());
  Terms parts;
  for (const auto& part : s.parts()) parts.push_back(bitwise_term<EH>(part));
  if (s.is<BoolStruct::And>()) return BV::bvand(parts);
  if (s.is<BoolStruct::Or>()) return BV::bvor(parts);
  return BV::bvnot(parts.front());
}

// Slices joined by bitwise operations have the same width, so the leftmost one stands for all. The
// reference points into the given structure and must not outlive it.
const TermSlice& first_leaf(const E::slice_struct* s) {
  for (; !s->leaf(); s = &s->parts().front()) {
    // Guards the step to the first part, which does not exist in an operation without operands.
    if (s->parts().empty()) throw Common::Assert_failure("ext/ext_term.cpp", __LINE__, 0);
  }
  return *s->leaf();
}

// Whether the test holds for some term or term view that e is made of, from first to last.
template <class Test>
bool any_part(const E::slice_struct& s, const Test& test) {
  // The whole term under the slice is tested. The indices play no part, so a variable counts even
  // if it affects only bits outside the slice.
  if (s.leaf()) return test(s.leaf()->extractee);
  return std::ranges::any_of(s.parts(), [&](const auto& part) { return any_part(part, test); });
}

// The test is called with a termstruct for a TermStruct and with a term_t elsewhere, so it must
// accept both. The walk ends at the first part for which it returns true.
template <class Test>
bool any_part(const E::t& e, const Test& test) {
  const auto within = [&](const E::t& part) { return any_part(part, test); };
  return Common::match(
      e, [&](const E::TermStruct& node) { return test(node.view); },
      [&](const E::Term& plain) { return test(plain.term); },
      [&](const E::Bits& run) { return std::ranges::any_of(run.bits, test); },
      [&](const E::SliceStruct& slices) { return any_part(slices.structure, test); },
      [&](const E::Concat& concat) { return std::ranges::any_of(concat.blocks, within); },
      [&](const E::Block& block) { return within(*block.block); });
}

}  // namespace

template <class EH>
void ExtTerms<EH>::pp(Format::Formatter& out, const t& e) {
  pp_sexp(out, TermRenderer<EH>().extended(e));
}

template <class EH>
term_t ExtTerms<EH>::to_term(const t& e) {
  using BV = typename HighTerm<EH>::BV;
  return Common::match(
      e, [](const E::TermStruct& node) { return HighTerm<EH>::build(node.view); },
      [](const E::Term& plain) { return plain.term; },
      [](const E::Bits& run) { return BV::bvarray(run.bits); },
      [](const E::SliceStruct& slices) { return bitwise_term<EH>(slices.structure); },
      [](const E::Concat& concat) {
        Terms parts;
        for (const t& block : concat.blocks) parts.push_back(to_term(block));
        // The library's concatenation takes the most significant part first, the reverse of the
        // stored order. Blocks 01 and 10 are passed as 10 and 01 and give 1001.
        std::ranges::reverse(parts);
        return BV::bvconcat(parts);
      },
      [](const E::Block& block) {
        term_t term = to_term(*block.block);
        // The sign has to be extended first, while the content's top bit is still on top. With one
        // bit of each, 10 becomes 110 and then 0110; the other order would give 010 and then 0010.
        if (block.sign_ext != 0) term = BV::sign_extend(term, block.sign_ext);
        if (block.zero_ext != 0) term = BV::zero_extend(term, block.zero_ext);
        return term;
      });
}

template <class EH>
E::t ExtTerms<EH>::build(const t& e) {
  return std::holds_alternative<E::TermStruct>(e) ? t(E::Term{to_term(e)}) : e;
}

// Adds up widths from the structure, so a concatenation or a block is not itself built as a term.
// A block with 4 bits of content, sign_ext 2 and zero_ext 1 is 7 wide. A Term or TermStruct is
// left to the library, and must be a bit-vector for the answer to make sense.
template <class EH>
int ExtTerms<EH>::width(const t& e) {
  return Common::match(
      e, [](const E::Bits& run) { return static_cast<int>(run.bits.size()); },
      [](const E::SliceStruct& slices) { return Slices<EH>::width(first_leaf(&slices.structure)); },
      [](const E::Concat& concat) {
        return std::accumulate(concat.blocks.begin(), concat.blocks.end(), 0,
                               [](int sum, const t& block) { return sum + width(block); });
      },
      [](const E::Block& block) { return width(*block.block) + block.sign_ext + block.zero_ext; },
      [&](const auto&) { return Occurrences<EH>::width_of_term(to_term(e)); });
}

template <class EH>
bool ExtTerms<EH>::is_free(term_t x, const t& e) {
  using In = Occurrences<EH>;
  return any_part(e, Common::Overloaded{
                         [x](term_t term) { return In::is_free(x, term); },
                         [x](const High::termstruct& v) { return In::is_free_termstruct(x, v); }});
}

template <class EH>
TermSet ExtTerms<EH>::fv(const t& e) {
  TermSet found;
  const auto collect = [&](TermSet more) {
    found.merge(more);
    // Returning false keeps any_part going, so the variables of every part are gathered. True
    // would end the walk after the first part.
    return false;
  };
  using In = Occurrences<EH>;
  any_part(e, Common::Overloaded{
                  [&](term_t term) { return collect(In::fv(term)); },
                  [&](const High::termstruct& v) { return collect(In::fv_termstruct(v)); }});
  return found;
}

template <class EH>
type_t ExtTerms<EH>::typeof_(const t& e) {
  // These two forms can have any type, so the library is asked. The others are bit-vectors by
  // construction, and their width settles the type.
  const bool plain = std::holds_alternative<E::TermStruct>(e) || std::holds_alternative<E::Term>(e);
  return plain ? HighTerm<EH>::type_of_term(to_term(e)) : HighType<EH>::bv(width(e));
}

NORVI_EXT_INSTANTIATE(ExtTerms);

}  // namespace Norvi2::Ext
