// Arithmetic terms.
#pragma once

#include "high/glue.hpp"

namespace Norvi2::High {

// Presents the library's arithmetic constructors as operations of the policy EH. Calling a member
// runs one C function and hands the term it returns to EH::return_sint, which decides how a
// failure is reported. Sums and products take a list, while polynomials go through poly, which
// splits a list of monomials into the parallel arrays that the C call expects. The struct keeps no
// state: the C function is part of each member's type.
template <class EH>
struct ArithModule {
  using Made = Outcome<EH, term_t>;
  /// A list of coefficients, each with its term.
  template <class Coefficient>
  using Poly = List<std::pair<Coefficient, term_t>>;
  /// A list of numerators and denominators, each pair with its term.
  template <class Num, class Den>
  using RationalPoly = List<std::tuple<Num, Den, term_t>>;

  static constexpr Handle<EH, norvi_zero> zero{};
  // Bound to the same function as int64, so an argument is converted to that function's parameter
  // type.
  static constexpr Handle<EH, norvi_int64> int_{};
  static constexpr Handle<EH, norvi_int32> int32{};
  static constexpr Handle<EH, norvi_int64> int64{};
  static constexpr Handle<EH, norvi_rational64> rational{};
  static constexpr Handle<EH, norvi_rational32> rational32{};
  static constexpr Handle<EH, norvi_rational64> rational64{};
  // Lends GMP's own record, so the value may exceed 64 bits.
  static Made mpz(const mpz_class& z) { return EH::return_sint(norvi_mpz(z.get_mpz_t())); }
  static Made mpq(const mpq_class& q) { return EH::return_sint(norvi_mpq(q.get_mpq_t())); }
  // The text is passed as a C string, so a NUL inside it ends the number early.
  static constexpr OfString<EH, norvi_parse_rational> parse_rational{};
  static constexpr OfString<EH, norvi_parse_float> parse_float{};

  static constexpr Handle<EH, norvi_add> add{};
  static constexpr Handle<EH, norvi_sub> sub{};
  static constexpr Handle<EH, norvi_neg> neg{};
  static constexpr Handle<EH, norvi_mul> mul{};
  static constexpr Handle<EH, norvi_power> power{};
  static constexpr Handle<EH, norvi_power> power32{};
  // The names in _op are copies of stateless objects; both spellings call the same C function.
  static constexpr auto add_op = add;
  static constexpr auto sub_op = sub;
  static constexpr auto neg_op = neg;
  static constexpr auto mul_op = mul;
  static constexpr auto power_op = power;
  static constexpr Handle<EH, norvi_square> square{};
  // An empty list is not caught here: it reaches the library with count 0.
  static constexpr OfTerms<EH, norvi_sum> sum{};
  static constexpr auto sum_op = sum;
  static constexpr OfTerms<EH, norvi_product> product{};
  static constexpr auto product_op = product;
  static constexpr Handle<EH, norvi_division> division{};
  static constexpr auto division_op = division;
  static constexpr Handle<EH, norvi_idiv> idiv{};
  static constexpr Handle<EH, norvi_imod> imod{};
  static constexpr auto idiv_op = idiv;
  static constexpr auto imod_op = imod;
  static constexpr Handle<EH, norvi_divides_atom> divides_atom{};
  static constexpr auto divides_atom_op = divides_atom;
  static constexpr Handle<EH, norvi_is_int_atom> is_int_atom{};
  static constexpr Handle<EH, norvi_abs> abs{};
  static constexpr Handle<EH, norvi_floor> floor{};
  static constexpr Handle<EH, norvi_ceil> ceil{};

  // Each coefficient is cast to the element type of the C array. The list {{2, x}, {3, y}} becomes
  // count 2 with the arrays {2, 3} and {x, y}.
  static Made poly_int(Poly<Int> p) { return poly(norvi_poly_int64, p); }
  static Made poly_int32(Poly<int32_t> p) { return poly(norvi_poly_int32, p); }
  static Made poly_int64(Poly<int64_t> p) { return poly(norvi_poly_int64, p); }
  static Made poly_rational(RationalPoly<Int, Int> p) { return poly(norvi_poly_rational64, p); }
  static Made poly_rational32(RationalPoly<int32_t, uint32_t> p) {
    return poly(norvi_poly_rational32, p);
  }
  static Made poly_rational64(RationalPoly<int64_t, uint64_t> p) {
    return poly(norvi_poly_rational64, p);
  }
  // The array holds shallow copies of the GMP records, which share their digits with the list, so
  // the caller's numbers must stay alive and unchanged until the call returns.
  static Made poly_mpz(Poly<mpz_class> p) { return poly(norvi_poly_mpz, p); }
  static Made poly_mpq(Poly<mpq_class> p) { return poly(norvi_poly_mpq, p); }

  static constexpr Handle<EH, norvi_arith_eq_atom> arith_eq{};
  static constexpr Handle<EH, norvi_arith_neq_atom> arith_neq{};
  static constexpr Handle<EH, norvi_arith_geq_atom> geq{};
  static constexpr Handle<EH, norvi_arith_leq_atom> leq{};
  static constexpr Handle<EH, norvi_arith_gt_atom> gt{};
  static constexpr Handle<EH, norvi_arith_lt_atom> lt{};
  static constexpr Handle<EH, norvi_arith_eq0_atom> eq0{};
  static constexpr Handle<EH, norvi_arith_neq0_atom> neq0{};
  static constexpr Handle<EH, norvi_arith_geq0_atom> geq0{};
  static constexpr Handle<EH, norvi_arith_leq0_atom> leq0{};
  static constexpr Handle<EH, norvi_arith_gt0_atom> gt0{};
  static constexpr Handle<EH, norvi_arith_lt0_atom> lt0{};

 private:
  // Components are matched with f's array parameters by position, so each tuple must list them in
  // the C order, the term last. The arrays are temporaries that live until f returns.
  static Made poly(auto f, auto monomials) { return EH::return_sint(ofTuples(f, monomials)); }
};

}  // namespace Norvi2::High
