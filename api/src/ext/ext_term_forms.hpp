// The library keeps bitwise operations, extraction and concatenation as arrays of bits. An extended
// term is the word-level reading of such an array: blocks of slices, with their extensions.
#pragma once

#include <variant>

#include "ext/bool_struct.hpp"
#include "ext/slice.hpp"

namespace Norvi2::Ext {

struct ExtTermForms {
  // A bit-vector term and the index of one of its bits.
  using bit_select = std::pair<term_t, int>;
  using bit_struct = bool_struct<bit_select>;
  using slice_struct = bool_struct<TermSlice>;

  struct t;

  struct TermStruct {
    High::termstruct view;
  };
  struct Term {
    term_t term;
  };
  // Least significant first.
  struct Bits {
    Terms bits;
  };
  // Bitwise operations over slices of one width.
  struct SliceStruct {
    slice_struct structure;
  };
  // Each element is a Block; least significant first.
  struct Concat {
    std::vector<t> blocks;
  };
  // The content, sign-extended and then zero-extended.
  struct Block {
    Shared<t> block;
    int sign_ext = 0;
    int zero_ext = 0;
  };

  struct t : std::variant<TermStruct, Term, Bits, SliceStruct, Concat, Block> {
    using variant::variant;
  };

  static bool equal_bit_select(const bit_select& a, const bit_select& b) { return a == b; }
  static int compare_bit_select(const bit_select& a, const bit_select& b) {
    return (a > b) - (a < b);
  }
  static bool equal_bit_struct(const bit_struct& a, const bit_struct& b) {
    return BoolStruct::equal(equal_bit_select, a, b);
  }
  static int compare_bit_struct(const bit_struct& a, const bit_struct& b) {
    return BoolStruct::compare(compare_bit_select, a, b);
  }
  static t return_block(t content) { return Block{std::move(content)}; }
};

}  // namespace Norvi2::Ext
