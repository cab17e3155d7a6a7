#include "engines/sat/word_circuits.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace norvi::word {
namespace {

/// Adds b and the carry into a, and returns the carry out.
Wire add_into(Circuit& c, std::span<Wire> a, std::span<const Wire> b, Wire carry) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Wire sum = c.xor_(c.xor_(a[i], b[i]), carry);
    carry = c.majority(a[i], b[i], carry);
    a[i] = sum;
  }
  return carry;
}

Wires negate_if(Circuit& c, Wire condition, Wires a) {
  // Negation flips every bit above the lowest one that is set.
  Wire lower_set = kLow;
  for (Wire& bit : a) {
    const Wire flip = c.and_(condition, lower_set);
    lower_set = c.or_(lower_set, bit);
    bit = c.xor_(bit, flip);
  }
  return a;
}

Wires magnitude(Circuit& c, const Wires& a) { return negate_if(c, a.back(), a); }

struct Division {
  Wires quotient, remainder;
};

// Long division. The running remainder has no more bits than have been brought down, nor than the
// divisor can have, so each subtraction is only that wide.
Division divide(Circuit& c, const Wires& a, const Wires& b) {
  const size_t width = a.size();
  size_t divisor_width = width;
  while (divisor_width > 1 && b[divisor_width - 1] == kLow) --divisor_width;
  Wires any_from(width + 1, kLow);
  for (size_t i = width; i-- > 0;) any_from[i] = c.or_(b[i], any_from[i + 1]);

  const Wires not_b = complement(b);
  Wires quotient(width), rest;
  for (size_t i = width; i-- > 0;) {
    rest.insert(rest.begin(), a[i]);
    Wires difference = rest;
    quotient[i] = c.and_(add_into(c, difference, not_b, kHigh), -any_from[rest.size()]);
    rest = choose(c, quotient[i], std::move(difference), rest);
    rest.resize(std::min(rest.size(), divisor_width));
  }
  rest.resize(width, kLow);
  return {quotient, divisor_width == width ? rest : choose(c, any_from[0], rest, a)};
}

Wires shift_right(Circuit& c, Wires a, const Wires& amount, Wire fill) {
  const size_t stages = std::bit_width(a.size() - 1);
  for (size_t stage = 0; stage < stages; ++stage) {
    const size_t distance = size_t{1} << stage;
    for (size_t i = 0; i < a.size(); ++i)
      a[i] = c.ite(amount[stage], i + distance < a.size() ? a[i + distance] : fill, a[i]);
  }
  const Wire too_far = c.or_(Wires(amount.begin() + stages, amount.end()));
  return choose(c, too_far, Wires(a.size(), fill), a);
}

/// Where the top wires of a word begin to be one repeated wire, as in an extension. From k up they
/// are worth 2^k + ... + 2^(n-1) times that wire, which is -2^k modulo 2^n: so a multiplier
/// subtracts one row for them in place of adding n - k.
size_t top_run(const Wires& a) {
  size_t top = a.size() - 1;
  while (top > 0 && a[top - 1] == a.back()) --top;
  return top;
}

size_t rows(const Wires& a) {
  return std::count_if(a.begin(), a.begin() + top_run(a) + 1, [](Wire w) { return w != kLow; });
}

Wires reversed(Wires a) {
  std::ranges::reverse(a);
  return a;
}

}  // namespace

Wires complement(Wires a) {
  for (Wire& bit : a) bit = -bit;
  return a;
}

Wires choose(Circuit& c, Wire condition, Wires a, const Wires& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = c.ite(condition, a[i], b[i]);
  return a;
}

Wire equal(Circuit& c, const Wires& a, const Wires& b) {
  Wires same(a.size());
  for (size_t i = 0; i < a.size(); ++i) same[i] = -c.xor_(a[i], b[i]);
  return c.and_(std::move(same));
}

Wire at_least(Circuit& c, const Wires& a, const Wires& b) {
  Wire carry = kHigh;
  for (size_t i = 0; i < a.size(); ++i) carry = c.majority(a[i], -b[i], carry);
  return carry;
}

Wire signed_at_least(Circuit& c, Wires a, Wires b) {
  a.back() = -a.back();
  b.back() = -b.back();
  return at_least(c, a, b);
}

Wires add(Circuit& c, Wires a, const Wires& b, Wire carry) {
  add_into(c, a, b, carry);
  return a;
}

Wires multiply(Circuit& c, const Wires& a, const Wires& b) {
  // A row for each wire of b up to its top run, so let b be the one with fewer.
  if (rows(a) < rows(b)) return multiply(c, b, a);
  const size_t top = top_run(b);
  Wires product(a.size(), kLow), row;
  for (size_t i = 0; i <= top; ++i) {
    if (b[i] == kLow) continue;
    row.resize(a.size() - i);
    for (size_t j = 0; j < row.size(); ++j) row[j] = c.and_(a[j], b[i]);
    const std::span<Wire> part = std::span(product).subspan(i);
    i < top ? add_into(c, part, row, kLow) : add_into(c, part, complement(row), kHigh);
  }
  return product;
}

Wires udiv(Circuit& c, const Wires& a, const Wires& b) { return divide(c, a, b).quotient; }
Wires urem(Circuit& c, const Wires& a, const Wires& b) { return divide(c, a, b).remainder; }

Wires sdiv(Circuit& c, const Wires& a, const Wires& b) {
  const Wires dividend = magnitude(c, a), divisor = magnitude(c, b);
  const Wire signs_differ = c.xor_(a.back(), b.back());
  return negate_if(c, signs_differ, udiv(c, dividend, divisor));
}

Wires srem(Circuit& c, const Wires& a, const Wires& b) {
  const Wires dividend = magnitude(c, a), divisor = magnitude(c, b);
  return negate_if(c, a.back(), urem(c, dividend, divisor));
}

Wires smod(Circuit& c, const Wires& a, const Wires& b) {
  const Wires remainder = srem(c, a, b);
  const Wire is_nonzero = c.or_(remainder);
  const Wire has_wrong_sign = c.and_(is_nonzero, c.xor_(a.back(), b.back()));
  return choose(c, has_wrong_sign, add(c, remainder, b), remainder);
}

Wires shl(Circuit& c, const Wires& a, const Wires& amount) {
  return reversed(shift_right(c, reversed(a), amount, kLow));
}

Wires lshr(Circuit& c, const Wires& a, const Wires& amount) {
  return shift_right(c, a, amount, kLow);
}

Wires ashr(Circuit& c, const Wires& a, const Wires& amount) {
  return shift_right(c, a, amount, a.back());
}

}  // namespace norvi::word
