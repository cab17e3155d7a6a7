// Numbers as text: 3/4, x^2 - 2, and <x^2 - 2, (1, 3/2)> for the root in an interval.
#include <cstring>
#include <string>

#include "upolynomial.hpp"

namespace {

std::string text(const lp_dyadic_rational_t& q) {
  // The shift divides a rational, so no bits are lost, and the result is in lowest terms: a = 6
  // and n = 3 give 3/4.
  return mpq_class(mpq_class(mpz_class(&q.a)) >> q.n).get_str();
}

std::string monomial(const mpz_class& magnitude, size_t degree) {
  if (degree == 0) return magnitude.get_str();
  const std::string power = degree == 1 ? "x" : "x^" + std::to_string(degree);
  return magnitude == 1 ? power : magnitude.get_str() + "*" + power;
}

std::string text(const lp_upolynomial_t& p) {
  std::string sum;
  for (size_t degree = p.coefficients.size(); degree-- > 0;) {
    const mpz_class& c = p.coefficients[degree];
    if (c == 0) continue;
    // The sign is written here and the magnitude after it. Coefficients -2, 0, 1 give "x^2", then
    // nothing for the zero, then " - 2".
    sum += sum.empty() ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
    sum += monomial(abs(c), degree);
  }
  return sum.empty() ? "0" : sum;
}

std::string text(const lp_algebraic_number_t& x) {
  // Both ends of a point are equal, so either one is the number.
  if (!x.f || x.I.is_point) return text(x.I.a);
  return "<" + text(*x.f) + ", " + (x.I.a_open ? "(" : "[") + text(x.I.a) + ", " + text(x.I.b) +
         (x.I.b_open ? ")" : "]") + ">";
}

}  // namespace

char* lp_dyadic_rational_to_string(const lp_dyadic_rational_t* q) {
  // strdup allocates with malloc, which matches the caller's free().
  return strdup(text(*q).c_str());
}
char* lp_upolynomial_to_string(const lp_upolynomial_t* p) { return strdup(text(*p).c_str()); }
char* lp_algebraic_number_to_string(const lp_algebraic_number_t* x) {
  return strdup(text(*x).c_str());
}
