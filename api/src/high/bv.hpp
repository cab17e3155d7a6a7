// Bit-vector terms.
#pragma once

#include "high/glue.hpp"

namespace Norvi2::High {

// Presents the library's bit-vector constructors as operations of the policy EH. Handle members
// keep the parameters of their C function, OfTerms members take a list and OfString members take a
// text; each hands the resulting term to EH::return_sint. Widths, indices and operand sizes are
// not checked here, so the library's result alone decides whether the policy sees a failure.
template <class EH>
struct BVModule {
  using Made = Outcome<EH, term_t>;

  // Same function as bvconst_int64; the argument types are those of the C function.
  static constexpr Handle<EH, norvi_bvconst_int64> bvconst_int{};
  static constexpr Handle<EH, norvi_bvconst_uint32> bvconst_uint32{};
  static constexpr Handle<EH, norvi_bvconst_uint64> bvconst_uint64{};
  static constexpr Handle<EH, norvi_bvconst_int32> bvconst_int32{};
  static constexpr Handle<EH, norvi_bvconst_int64> bvconst_int64{};
  // Lends z as a GMP record, so the value is not limited to 64 bits.
  static Made bvconst_mpz(Int width, const mpz_class& z) {
    return EH::return_sint(norvi_bvconst_mpz(width, z.get_mpz_t()));
  }
  static constexpr Handle<EH, norvi_bvconst_zero> bvconst_zero{};
  static constexpr Handle<EH, norvi_bvconst_one> bvconst_one{};
  static constexpr Handle<EH, norvi_bvconst_minus_one> bvconst_minus_one{};
  // std::vector<bool> has no plain array to lend, so ofBits first spreads it into one bool_t per
  // bit; that temporary lives until the call returns. The length sets the width, and the lowest
  // bit comes first: {false, true, true} is 0 + 2 + 4 = 6 in width 3.
  static Made bvconst_from_list(const Bits& bits) {
    return EH::return_sint(norvi_bvconst_from_array(bits.size(), ofBits(bits).data()));
  }
  // No width is passed along with the text.
  static constexpr OfString<EH, norvi_parse_bvbin> parse_bvbin{};
  static constexpr OfString<EH, norvi_parse_bvhex> parse_bvhex{};

  static constexpr Handle<EH, norvi_bvadd> bvadd{};
  static constexpr Handle<EH, norvi_bvsub> bvsub{};
  static constexpr Handle<EH, norvi_bvneg> bvneg{};
  static constexpr Handle<EH, norvi_bvmul> bvmul{};
  static constexpr Handle<EH, norvi_bvsquare> bvsquare{};
  static constexpr Handle<EH, norvi_bvpower> bvpower{};
  static constexpr Handle<EH, norvi_bvdiv> bvdiv{};
  static constexpr Handle<EH, norvi_bvrem> bvrem{};
  static constexpr Handle<EH, norvi_bvsdiv> bvsdiv{};
  static constexpr Handle<EH, norvi_bvsrem> bvsrem{};
  static constexpr Handle<EH, norvi_bvsmod> bvsmod{};
  static constexpr Handle<EH, norvi_bvnot> bvnot{};
  static constexpr Handle<EH, norvi_bvnand> bvnand{};
  static constexpr Handle<EH, norvi_bvnor> bvnor{};
  static constexpr Handle<EH, norvi_bvxnor> bvxnor{};
  static constexpr Handle<EH, norvi_bvshl> bvshl{};
  static constexpr Handle<EH, norvi_bvlshr> bvlshr{};
  static constexpr Handle<EH, norvi_bvashr> bvashr{};
  // The operands form one list, written bvand({x, y}), whereas bvnand above keeps the parameters
  // of its C function.
  static constexpr OfTerms<EH, norvi_bvand> bvand{};
  static constexpr OfTerms<EH, norvi_bvor> bvor{};
  static constexpr OfTerms<EH, norvi_bvxor> bvxor{};
  static constexpr OfTerms<EH, norvi_bvsum> bvsum{};
  static constexpr OfTerms<EH, norvi_bvproduct> bvproduct{};

  static constexpr Handle<EH, norvi_shift_left0> shift_left0{};
  static constexpr Handle<EH, norvi_shift_left1> shift_left1{};
  static constexpr Handle<EH, norvi_shift_right0> shift_right0{};
  static constexpr Handle<EH, norvi_shift_right1> shift_right1{};
  static constexpr Handle<EH, norvi_ashift_right> ashift_right{};
  static constexpr Handle<EH, norvi_rotate_left> rotate_left{};
  static constexpr Handle<EH, norvi_rotate_right> rotate_right{};
  static constexpr Handle<EH, norvi_bvextract> bvextract{};
  static constexpr Handle<EH, norvi_bvconcat2> bvconcat2{};
  // Operands are passed in list order, without reversal; bvconcat2 is the form without a list.
  static constexpr OfTerms<EH, norvi_bvconcat> bvconcat{};
  static constexpr Handle<EH, norvi_bvrepeat> bvrepeat{};
  static constexpr Handle<EH, norvi_sign_extend> sign_extend{};
  static constexpr Handle<EH, norvi_zero_extend> zero_extend{};
  static constexpr Handle<EH, norvi_redand> redand{};
  static constexpr Handle<EH, norvi_redor> redor{};
  static constexpr Handle<EH, norvi_redcomp> redcomp{};
  static constexpr OfTerms<EH, norvi_bvarray> bvarray{};
  static constexpr Handle<EH, norvi_bitextract> bitextract{};

  // These comparisons build a term, not a bool: Handle applies only the signed check to the result
  // and leaves its value as it is.
  static constexpr Handle<EH, norvi_bveq_atom> bveq{};
  static constexpr Handle<EH, norvi_bvneq_atom> bvneq{};
  static constexpr Handle<EH, norvi_bvge_atom> bvge{};
  static constexpr Handle<EH, norvi_bvgt_atom> bvgt{};
  static constexpr Handle<EH, norvi_bvle_atom> bvle{};
  static constexpr Handle<EH, norvi_bvlt_atom> bvlt{};
  static constexpr Handle<EH, norvi_bvsge_atom> bvsge{};
  static constexpr Handle<EH, norvi_bvsgt_atom> bvsgt{};
  static constexpr Handle<EH, norvi_bvsle_atom> bvsle{};
  static constexpr Handle<EH, norvi_bvslt_atom> bvslt{};
};

}  // namespace Norvi2::High
