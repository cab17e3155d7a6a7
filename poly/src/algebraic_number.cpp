#include <norvi_poly.h>

void lp_algebraic_number_construct_zero(lp_algebraic_number_t* number) {
  *number = {};
  number->I.is_point = 1;
  mpz_init(&number->I.a.a);
  mpz_init(&number->I.b.a);
}

void lp_algebraic_number_destruct(lp_algebraic_number_t* number) {
  lp_upolynomial_delete(number->f);
  // GMP frees nothing for an integer that has no limbs allocated, as in a zero-filled record.
  mpz_clear(&number->I.a.a);
  mpz_clear(&number->I.b.a);
  *number = {};
}
