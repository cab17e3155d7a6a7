// GMP's own reader skips white space, so the syntax is checked here.
#include "text/numerals.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/failure.hpp"
#include "terms/bv_arithmetic.hpp"

namespace norvi {
namespace {

class Numeral {
 public:
  Numeral(std::string_view text, error_code_t malformed) : rest_(text), malformed_(malformed) {}

  bool accept(std::string_view any_of) {
    if (rest_.empty() || any_of.find(rest_[0]) == any_of.npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes one sign at most: after a +, a - stays in the text and digits rejects it.
  int sign() { return !accept("+") && accept("-") ? -1 : 1; }

  /// At least one.
  std::string digits(std::string_view alphabet = "0123456789") {
    // The search gives npos when all the rest are digits, which min turns into the remaining
    // length.
    const size_t count = std::min(rest_.find_first_not_of(alphabet), rest_.size());
    require(count > 0);
    std::string result(rest_.substr(0, count));
    rest_.remove_prefix(count);
    return result;
  }

  Integer integer() { return Integer(digits(), 10); }
  void finish() const { require(rest_.empty()); }

  void require(bool condition) const {
    // The failure has no position; the parser adds that of the token.
    if (!condition) throw Failure{.code = malformed_};
  }

 private:
  std::string_view rest_;
  error_code_t malformed_;
};

Term read_bits(Numeral numeral, std::string_view alphabet, uint32_t bits_per_digit) {
  const std::string digits = numeral.digits(alphabet);
  numeral.finish();
  // The width counts the written digits, so leading zeros matter: 0f in hexadecimal gives 8 bits
  // with the value 15.
  return mk_bv_constant(digits.size() * bits_per_digit, Integer(digits, 1 << bits_per_digit));
}

}  // namespace

Rational parse_rational(std::string_view text) {
  Numeral numeral(text, INVALID_RATIONAL_FORMAT);
  const int sign = numeral.sign();
  const Integer num = sign * numeral.integer();
  const Integer den = numeral.accept("/") ? numeral.integer() : 1;
  numeral.finish();
  return ratio(num, den);
}

Rational parse_float(std::string_view text) {
  Numeral numeral(text, INVALID_FLOAT_FORMAT);
  const int sign = numeral.sign();
  const std::string whole = numeral.digits();
  const std::string fraction = numeral.accept(".") ? numeral.digits() : "";
  Integer exponent;
  if (numeral.accept("eE")) {
    const int exponent_sign = numeral.sign();
    exponent = exponent_sign * numeral.integer();
  }
  numeral.finish();
  // The digits are joined without the point, so each digit of the fraction lowers the exponent by
  // one: 1.25e3 becomes 125 with exponent 3 - 2 = 1, which is 1250.
  exponent -= fraction.size();
  numeral.require(exponent.fits_sint_p());
  const Rational base = exponent < 0 ? Rational(1, 10) : Rational(10);
  // get_ui ignores the sign of the exponent, which the base has already taken in: 5e-2 is 5 times
  // 1/10 squared. The explicit base 10 keeps a leading zero from meaning octal.
  return sign * Integer(whole + fraction, 10) * power(base, exponent.get_ui());
}

Term parse_bvbin(std::string_view digits) {
  return read_bits({digits, INVALID_BVBIN_FORMAT}, "01", 1);
}

Term parse_bvhex(std::string_view digits) {
  return read_bits({digits, INVALID_BVHEX_FORMAT}, "0123456789abcdefABCDEF", 4);
}

}  // namespace norvi
