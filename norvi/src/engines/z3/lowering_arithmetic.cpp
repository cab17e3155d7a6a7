// Polynomials, roundings and divisions. Z3 is given a division only if its divisor is a constant
// other than zero. Any other becomes polynomial constraints, which every one of its solvers takes.
#include "base/failure.hpp"
#include "engines/z3/lowering.hpp"

namespace norvi {
namespace {

/// Z3 flattens a product, so a higher power is built from named squares.
constexpr uint32_t kHighestPlainPower = 64;

Z3Ast zero_like(const Z3Ast& a) { return z3_numeral(0, sort_of(a)); }
Z3Ast is_zero(const Z3Ast& a) { return call(Z3_mk_eq, a, zero_like(a)); }
Z3Ast negative(const Z3Ast& a) { return call(Z3_mk_unary_minus, a); }

Z3Ast add(Type type, const Z3Asts& args) {
  return type.is_arithmetic() ? join(Z3_mk_add, args) : join(Z3_mk_bvadd, args);
}

Z3Ast multiply(Type type, const Z3Asts& args) {
  return type.is_arithmetic() ? join(Z3_mk_mul, args) : join(Z3_mk_bvmul, args);
}

// Two integers stay integers, while an integer mixed with a real is taken over the reals.
Type common_type(Term a, Term b) { return a.type() == b.type() ? a.type() : real_type; }

}  // namespace

Z3Ast Lowering::arithmetic(Term t) {
  switch (t.kind()) {
    case NORVI_ARITH_GE_ATOM: return lower_bound(t[0]);
    case NORVI_ABS: return absolute(known(t[0]));
    case NORVI_FLOOR: return call(Z3_mk_real2int, as(real_type, t[0]));
    // The ceiling is the negated floor of the negation: 2.3 gives -floor(-2.3) = 3.
    case NORVI_CEIL: return negative(call(Z3_mk_real2int, negative(as(real_type, t[0]))));
    case NORVI_IS_INT_ATOM: return divisibility(1, t[0]);
    case NORVI_DIVIDES_ATOM: return divisibility(t[0].number(), t[1]);
    case NORVI_RDIV:
    case NORVI_IDIV:
    case NORVI_IMOD:
      // A divisor that is the constant zero takes the general way too, where the result is left
      // free.
      return t[1].is_constant() && t[1].number() != 0 ? division_by_constant(t) : division(t);
    default: throw Failure{.code = CTX_ARITH_SOLVER_EXCEPTION, .term1 = t.handle()};
  }
}

/// Of a sum, without its constant part.
Z3Asts Lowering::summands(Term t, Type type) {
  Z3Asts result = all_as(type, t.children());
  for (size_t i = 0; i < result.size(); ++i)
    if (t.coefficient(i) != 1)
      result[i] = multiply(type, {numeral(t.coefficient(i), type), result[i]});
  return result;
}

Z3Ast Lowering::sum(Term t, Type type) {
  Z3Asts args = summands(t, type);
  if (t.constant_part() != 0) args.push_back(numeral(t.constant_part(), type));
  return add(type, args);
}

Z3Ast Lowering::product(Term t) {
  const Type type = t.type();
  Z3Asts factors;
  for (size_t i = 0; i < t.arity(); ++i) {
    Z3Ast base = as(type, t[i]);
    uint32_t exponent = t.exponent(i);
    // Each round squares the base and halves the exponent, after putting one factor aside if the
    // exponent is odd. 200 goes to 100 and then 50, which leaves 50 factors of base^4; 129 puts
    // one base aside and leaves 64 factors of base^2.
    for (; exponent > kHighestPlainPower; exponent /= 2) {
      if (exponent % 2) factors.push_back(base);
      base = name(multiply(type, {base, base}));
    }
    factors.insert(factors.end(), exponent, base);
  }
  return multiply(type, factors);
}

/// With the constant on the right, which is how Z3's simplex takes an assumption as it stands.
Z3Ast Lowering::lower_bound(Term p) {
  if (p.kind() != NORVI_ARITH_SUM) return call(Z3_mk_ge, known(p), zero_like(known(p)));
  // The constant changes sign as it crosses over: `2x - 6 >= 0` becomes `2x >= 6`.
  return call(Z3_mk_ge, add(p.type(), summands(p, p.type())),
              numeral(-p.constant_part(), p.type()));
}

Z3Ast Lowering::absolute(const Z3Ast& a) {
  return call(Z3_mk_ite, call(Z3_mk_ge, a, zero_like(a)), a, negative(a));
}

Z3Ast Lowering::divisibility(const Rational& divisor, Term a) {
  if (a.type().is_int() && is_integer(divisor))
    return is_zero(call(Z3_mk_mod, known(a), numeral(divisor, int_type)));
  // Z3's mod takes only integers, so elsewhere the quotient is tested for being integral: 3/2 is a
  // multiple of 1/2 because 2 * 3/2 = 3.
  return call(Z3_mk_is_int,
              multiply(real_type, {numeral(1 / divisor, real_type), as(real_type, a)}));
}

Z3Ast Lowering::division_by_constant(Term t) {
  const bool is_quotient = t.kind() == NORVI_IDIV;
  // On integers Z3's own operators already keep the remainder at zero or above, as `euclidean`
  // does: -7 by 2 gives -4 and 1.
  if (common_type(t[0], t[1]).is_int())
    return call(is_quotient ? Z3_mk_div : Z3_mk_mod, known(t[0]), known(t[1]));
  const Euclidean& parts = euclidean(t[0], t[1]);
  return is_quotient ? parts.quotient : parts.remainder;
}

Z3Ast Lowering::division(Term t) {
  const Z3Ast dividend = as(real_type, t[0]);
  const Z3Ast divisor_is_zero = is_zero(known(t[1]));
  Z3Ast result;
  if (t.kind() == NORVI_RDIV) {
    result = fresh_constant(sorts_(real_type));
    const Z3Ast product = multiply(real_type, {result, as(real_type, t[1])});
    // The result is pinned down by `result * divisor = dividend`, but only where the divisor is
    // not zero. Otherwise Z3 may choose any value for it.
    definitions_.push_back(join(Z3_mk_or, {divisor_is_zero, call(Z3_mk_eq, product, dividend)}));
  } else {
    const Euclidean& parts = euclidean(t[0], t[1]);
    result = t.kind() == NORVI_IDIV ? parts.quotient : parts.remainder;
  }
  // Recorded for the model reader, which must see that equal dividends over zero got equal
  // results. Dividend and result are kept as reals, so that divisions of integers and of reals can
  // be compared.
  divisions_.push_back(
      {t.kind(), dividend, divisor_is_zero, sorts_.convert(result, t.type(), real_type)});
  return result;
}

const Lowering::Euclidean& Lowering::euclidean(Term a, Term b) {
  // Quotient and remainder are shared by every division of the same two terms, so a div and a mod
  // of them agree and are defined once. A null quotient marks an entry just made.
  Euclidean& parts = euclidean_[{a, b}];
  if (parts.quotient) return parts;
  const Type type = common_type(a, b);
  parts = {fresh_constant(sorts_(int_type)), fresh_constant(sorts_(type))};
  const Z3Ast divisor = as(type, b);
  const Z3Ast multiple = multiply(type, {divisor, sorts_.convert(parts.quotient, int_type, type)});
  // States a = b * q + r with 0 <= r < |b| and q an integer. For a = -7 and b = -2 that leaves
  // only q = 4 and r = 1; for a = 7.5 and b = 2, q = 3 and r = 1.5.
  const Z3Ast holds =
      join(Z3_mk_and, {call(Z3_mk_eq, as(type, a), add(type, {multiple, parts.remainder})),
                       call(Z3_mk_ge, parts.remainder, zero_like(divisor)),
                       call(Z3_mk_lt, parts.remainder, absolute(divisor))});
  // Without the first alternative a zero divisor would demand 0 <= r < 0, and so refute the whole
  // problem.
  definitions_.push_back(join(Z3_mk_or, {is_zero(divisor), holds}));
  return parts;
}

// Adds that two divisions by zero with equal dividends have equal results. The kinds are not
// compared here, so the caller must pass two divisions of one kind.
void Lowering::require_congruence(const Division& a, const Division& b) {
  const Z3Ast same_point = join(
      Z3_mk_and, {a.divisor_is_zero, b.divisor_is_zero, call(Z3_mk_eq, a.dividend, b.dividend)});
  definitions_.push_back(call(Z3_mk_implies, same_point, call(Z3_mk_eq, a.result, b.result)));
}

}  // namespace norvi
