// The records of algebraic numbers, read into C++ values.
#pragma once

#include <gmpxx.h>
#include <norvi_poly.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace Norvi2::Libpoly {

inline std::string to_string(const char* text) { return text; }
// Only 1 counts as true, so 0 and -1 both give false: a sign read through it tells positive from
// the rest.
constexpr bool is1_int(int value) { return value == 1; }

// Takes over a text that was allocated for the caller. The copy is made before owner frees the
// buffer, which also happens if the copy throws.
inline std::string take_string(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
  return to_string(text);
}

namespace DyadicRational {

using t = lp_dyadic_rational_t;
// Copies the integer, so the result outlives the record.
inline mpz_class a(const t* q) { return mpz_class(&q->a); }
inline int64_t n(const t* q) { return q->n; }
inline std::string to_string(const t* q) { return take_string(lp_dyadic_rational_to_string(q)); }

}  // namespace DyadicRational

namespace DyadicInterval {

using t = lp_dyadic_interval_t;
// Points into the interval itself and is valid only as long as that record is.
inline const DyadicRational::t* a(const t* interval) { return &interval->a; }
inline const DyadicRational::t* b(const t* interval) { return &interval->b; }
inline bool a_open(const t* interval) { return interval->a_open; }
inline bool b_open(const t* interval) { return interval->b_open; }
inline bool is_point(const t* interval) { return interval->is_point; }

}  // namespace DyadicInterval

namespace Ring {

using t = lp_int_ring_t;
inline int64_t ref_count(const t* ring) { return ring->ref_count; }
inline bool is_prime(const t* ring) { return is1_int(ring->is_prime); }
inline mpz_class modulus(const t* ring) { return mpz_class(&ring->M); }
inline mpz_class lb(const t* ring) { return mpz_class(&ring->lb); }
inline mpz_class ub(const t* ring) { return mpz_class(&ring->ub); }
// Inside this namespace the plain name would mean this pointer, hence the leading colons.
inline constexpr t* lp_Z = &::lp_Z;

}  // namespace Ring

namespace UPolynomial {

using t = lp_upolynomial_t;
inline int64_t degree(const t* p) { return lp_upolynomial_degree(p); }
inline constexpr auto unpack = lp_upolynomial_unpack;
// The caller owns what a constructor returns and gives it back through delete_, unless an
// algebraic number takes it as its f.
inline constexpr auto construct = lp_upolynomial_construct;
inline constexpr auto construct_from_int = lp_upolynomial_construct_from_int;
inline constexpr auto construct_power = lp_upolynomial_construct_power;
inline constexpr auto delete_ = lp_upolynomial_delete;
inline std::string to_string(const t* p) { return take_string(lp_upolynomial_to_string(p)); }

}  // namespace UPolynomial

namespace AlgebraicNumber {

using t = lp_algebraic_number_t;
inline bool sgn_at_a(const t* x) { return is1_int(x->sgn_at_a); }
inline bool sgn_at_b(const t* x) { return is1_int(x->sgn_at_b); }
inline const DyadicInterval::t* interval(const t* x) { return &x->I; }
// Still owned by the number, and null when the number is a point.
inline const UPolynomial::t* f(const t* x) { return x->f; }
inline std::string to_string(const t* x) { return take_string(lp_algebraic_number_to_string(x)); }
// Overwrites the record without releasing anything, so the record must own nothing yet, as after
// make().
inline constexpr auto construct_zero = lp_algebraic_number_construct_zero;

/// Zero-filled, and destructed with its last owner.
inline std::shared_ptr<t> make() {
  return {new t{}, [](t* x) {
            lp_algebraic_number_destruct(x);
            delete x;
          }};
}

}  // namespace AlgebraicNumber
}  // namespace Norvi2::Libpoly
