/*
 * Takes a side apart one level and puts a fresh witness where the variable first occurs. The
 * cutter remembers the first child it cuts, which turns the remaining visits into no-ops, and
 * edits the side in place. Later occurrences of the variable stay in the side beside the witness,
 * so a caller has to test for them.
 */
#include "ic/hole.hpp"

#include "ic/witnesses.hpp"

namespace qe::IC {
namespace {

using Norvi2::Common::match;

/// Maps the children of a side, left to right, and replaces the first that holds the variable.
struct Cutter {
  term_t var;
  term_t witness = NULL_TERM;
  std::optional<ExtTerm::t> child = {};

  bool cuts(const ExtTerm::t& e) {
    Utils::print("IC.solve", 6, "@[<2>apply on e_i = %a@]@,", ExtTerm::pp, e);
    if (child || std::holds_alternative<ExtTerm::Bits>(e) || !ExtTerm::is_free(var, e))
      return false;
    Utils::print("IC.solve", 6, "@[<2>can modify@]@,");
    // The child is copied here, before the visitor overwrites it, and the witness takes its type
    // so that the side keeps its width.
    child = e;
    witness = new_witness(ExtTerm::typeof_(e));
    return true;
  }

  void visit(term_t& t) {
    if (cuts(ExtTerm::Term{t})) t = witness;
  }

  void visit(SliceStructure& structure) {
    // Only the extractee is replaced and the indices remain: a slice of bits 0 to 3 of x becomes
    // the same slice of the witness.
    if (auto* leaf = std::get_if<Leaf>(&structure)) return visit(leaf->value.extractee);
    std::vector<SliceStructure> parts(structure.parts().begin(), structure.parts().end());
    for (SliceStructure& part : parts)
      if (cuts(ExtTerm::SliceStruct{part})) part = whole(witness);
    structure = structure.with_parts(std::move(parts));
  }

  void visit(ExtTerm::t& side) {
    match(
        side,
        [&](ExtTerm::TermStruct& e) {
          for (term_t* slot : High::slots_of(e.view)) visit(*slot);
        },
        [&](ExtTerm::SliceStruct& e) { visit(e.structure); },
        [&](ExtTerm::Concat& e) {
          for (ExtTerm::t& block : e.blocks)
            if (cuts(block)) block = ExtTerm::return_block(ExtTerm::SliceStruct{whole(witness)});
        },
        [&](ExtTerm::Block& e) {
          if (cuts(*e.block)) e.block = ExtTerm::t(ExtTerm::SliceStruct{whole(witness)});
        },
        [](const auto&) {});
  }
};

}  // namespace

std::optional<Hole> cut_hole(term_t var, ExtTerm::t side) {
  Cutter cutter{var};
  cutter.visit(side);
  if (!cutter.child) return {};
  return Hole{std::move(side), cutter.witness, std::move(*cutter.child)};
}

}  // namespace qe::IC
