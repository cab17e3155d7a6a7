// The parts of an algebraic number, read straight from its record.
#pragma once

#include "libpoly/libpoly.hpp"

namespace Norvi2::High::Algebraic {

namespace DyadicRational = Libpoly::DyadicRational;
using Number = const lp_algebraic_number_t*;
using Libpoly::AlgebraicNumber::sgn_at_a, Libpoly::AlgebraicNumber::sgn_at_b;

inline bool is_point(Number x) { return Libpoly::DyadicInterval::is_point(&x->I); }
inline bool a_open(Number x) { return Libpoly::DyadicInterval::a_open(&x->I); }
inline bool b_open(Number x) { return Libpoly::DyadicInterval::b_open(&x->I); }
inline auto a(Number x) { return Libpoly::DyadicInterval::a(&x->I); }
inline auto b(Number x) { return Libpoly::DyadicInterval::b(&x->I); }
inline mpz_class a_num(Number x) { return DyadicRational::a(a(x)); }
inline int64_t a_pow(Number x) { return DyadicRational::n(a(x)); }
inline mpz_class b_num(Number x) { return DyadicRational::a(b(x)); }
inline int64_t b_pow(Number x) { return DyadicRational::n(b(x)); }

using Libpoly::AlgebraicNumber::to_string;

}  // namespace Norvi2::High::Algebraic
