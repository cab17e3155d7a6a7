/* Real algebraic numbers as plain C records: the form in which they cross Norvi's interface. */
#ifndef NORVI_POLY_H
#define NORVI_POLY_H

#include <gmp.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/* a / 2^n */
typedef struct {
  __mpz_struct a;
  unsigned long n;
} lp_dyadic_rational_t;

/* From a to b. A point has both ends set, and closed. */
typedef struct {
  size_t a_open : 1;
  size_t b_open : 1;
  size_t is_point : 1;
  lp_dyadic_rational_t a;
  lp_dyadic_rational_t b;
} lp_dyadic_interval_t;

/* The integers modulo M, represented from lb to ub; the integers themselves when M is 0. */
typedef struct {
  size_t ref_count;
  int is_prime;
  __mpz_struct M;
  __mpz_struct lb;
  __mpz_struct ub;
} lp_int_ring_t;

/* A univariate polynomial with integer coefficients. */
typedef struct lp_upolynomial_struct lp_upolynomial_t;

/* The only root of f in I, or the point I, and then f is null. The record owns f. */
typedef struct lp_algebraic_number_struct {
  lp_upolynomial_t* f;
  lp_dyadic_interval_t I;
  int sgn_at_a;
  int sgn_at_b;
} lp_algebraic_number_t;

extern lp_int_ring_t lp_Z;

/* Coefficient arrays have degree + 1 entries, the constant one first. */
lp_upolynomial_t* lp_upolynomial_construct(const lp_int_ring_t* ring, size_t degree,
                                           const __mpz_struct* coefficients);
lp_upolynomial_t* lp_upolynomial_construct_from_int(const lp_int_ring_t* ring, size_t degree,
                                                    const int* coefficients);
/* coefficient * x^degree */
lp_upolynomial_t* lp_upolynomial_construct_power(const lp_int_ring_t* ring, size_t degree,
                                                 long coefficient);
void lp_upolynomial_delete(lp_upolynomial_t* p);
size_t lp_upolynomial_degree(const lp_upolynomial_t* p);
/* The entries of `coefficients` must be initialised. */
void lp_upolynomial_unpack(const lp_upolynomial_t* p, __mpz_struct* coefficients);

void lp_algebraic_number_construct_zero(lp_algebraic_number_t* number);
/* Safe on a zero-filled record, and leaves the record zero-filled. */
void lp_algebraic_number_destruct(lp_algebraic_number_t* number);

/* The caller releases these texts with free(). */
char* lp_dyadic_rational_to_string(const lp_dyadic_rational_t* q);
char* lp_upolynomial_to_string(const lp_upolynomial_t* p);
char* lp_algebraic_number_to_string(const lp_algebraic_number_t* number);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
