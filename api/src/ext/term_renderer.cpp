/*
 * Renders terms, and the bit-vector structure recognised in them, as s-expressions. term starts
 * one bottom-up walk and answers nested requests from it, while extended picks the form for a node
 * and calls back into term for its children. A notation or name, where enabled, takes the place of
 * a term's structure.
 */
#include "ext/term_renderer.hpp"

#include <ranges>

#include "ext/ext_term.hpp"
#include "ext/state.hpp"

namespace Norvi2::Ext {
namespace {

using E = ExtTermForms;

}  // namespace

Sexp indexed(const char* name, std::initializer_list<int64_t> indices, Sexp argument) {
  Sexps identifier{atom(name)};
  for (int64_t index : indices) identifier.push_back(atom(index));
  return list({sexp("_", std::move(identifier)), std::move(argument)});
}

template <class EH>
Sexp TermRenderer<EH>::term(term_t root) {
  // A node asks for its children through here too, and must not start a walk of its own.
  if (running_) return rendered_(root);
  // Restored when the walk ends, even by an exception; otherwise later calls would take themselves
  // for nested ones.
  const Setting running(running_, true);
  return rendered_.run(root, [&](term_t t) {
    const auto label = label_of<HighTerm<EH>>(t, state<EH>().caches.term_notations,
                                              use_term_notations, use_term_names);
    return label ? *label : extended(BitArrays<EH>::of_term(t));
  });
}

template <class EH>
Sexp TermRenderer<EH>::terms(std::string head, const Terms& arguments) {
  return sexp(std::move(head), List::map([&](term_t t) { return term(t); }, arguments));
}

template <class EH>
Sexp TermRenderer<EH>::extended(const E::t& e) {
  return Common::match(
      e, [&](const E::TermStruct& node) { return node_to_sexp(*this, node.view); },
      [&](const E::Term& plain) { return term(plain.term); },
      [&](const E::Bits& run) { return bits(run.bits); },
      [&](const E::SliceStruct& tree) { return slices(tree.structure); },
      [&](const E::Concat& concat) {
        // concat takes its most significant argument first, so the blocks are written from last to
        // first.
        return sexp("concat", List::map([&](const E::t& block) { return extended(block); },
                                        concat.blocks | std::views::reverse));
      },
      [&](const E::Block& block) {
        Sexp s = extended(*block.block);
        // The sign extension goes inside the zero extension: with 2 and 4 the result is ((_
        // zero_extend 4) ((_ sign_extend 2) x)).
        if (block.sign_ext != 0) s = indexed("sign_extend", {block.sign_ext}, s);
        if (block.zero_ext != 0) s = indexed("zero_extend", {block.zero_ext}, s);
        return s;
      });
}

template <class EH>
Sexp TermRenderer<EH>::type(type_t type) const {
  return TypePrinter<EH>::to_sexp(type, arrays_ ? std::optional(arrays_->style) : std::nullopt);
}

template <class EH>
Sexp TermRenderer<EH>::parameters(const Terms& variables) {
  return list(List::map(
      [&](term_t x) {
        return list({term(x), type(HighTerm<EH>::type_of_term(x))});
      },
      variables));
}

template <class EH>
Sexp TermRenderer<EH>::bits(const Terms& bits) {
  const term_t one = HighTerm<EH>::true0(), zero = HighTerm<EH>::false0();
  std::vector<bool> values;
  for (term_t bit : bits) {
    // A single bit that is not constant rules out a literal, and the whole list is then rendered
    // as terms, constants included.
    if (bit != one && bit != zero) return terms("bool-to-bv", bits);
    values.push_back(bit == one);
  }
  return binary_literal(values);
}

template <class EH>
Sexp TermRenderer<EH>::slices(const E::slice_struct& s) {
  if (const TermSlice* slice = s.leaf()) {
    if (!slice->indices) return term(slice->extractee);
    // extract names its high bit first and includes it, so {4, 8} becomes ((_ extract 7 4) x).
    const auto [low, high] = *slice->indices;
    return indexed("extract", {high - 1, low}, term(slice->extractee));
  }
  // A node that is neither a leaf, a conjunction nor a disjunction is rendered as a negation.
  const char* head = s.is<BoolStruct::And>() ? "bvand" : s.is<BoolStruct::Or>() ? "bvor" : "bvnot";
  return sexp(head, List::map([&](const auto& part) { return slices(part); }, s.parts()));
}

Sexp binary_literal(const std::vector<bool>& bits) {
  std::string text = "#b";
  // The digits run from most to least significant, so the bits true, false, false give #b001.
  for (bool bit : bits | std::views::reverse) text += bit ? '1' : '0';
  return atom(std::move(text));
}

NORVI_EXT_INSTANTIATE(TermRenderer);

}  // namespace Norvi2::Ext
