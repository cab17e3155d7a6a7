/*
 * Computes the value of a term bottom-up with an explicit stack, so nesting depth does not use up
 * the call stack. A term is computed only once missing_child finds no needed child without a
 * value, so compute and its helpers read their operands straight from values_ and evaluate nothing
 * themselves. Both sides must therefore agree on which children are needed. Children are stored in
 * positive form, and truth and value apply the negation when reading them.
 */
#include "models/evaluator.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "models/function.hpp"
#include "terms/bv_arithmetic.hpp"

namespace norvi {
namespace {

// Runs when a term reaches the top of the stack, so a quantifier in a branch not taken, or behind
// a true disjunct, raises no failure.
void require_evaluable(Term t) {
  switch (t.kind()) {
    case NORVI_VARIABLE: throw Failure{.code = EVAL_FREEVAR_IN_TERM, .term1 = t.handle()};
    case NORVI_FORALL_TERM: throw Failure{.code = EVAL_QUANTIFIER, .term1 = t.handle()};
    case NORVI_LAMBDA_TERM: throw Failure{.code = EVAL_LAMBDA, .term1 = t.handle()};
    default: return;
  }
}

Real integer(Integer value) { return Rational(std::move(value)); }
Real ceiling(const Real& x) { return integer(-(-x).floor()); }

// Works on its own copy, since sorting is what makes equal values neighbours: (1, 3, 1) becomes
// (1, 1, 3).
bool all_different(Value::Tuple values) {
  std::ranges::sort(values);
  return std::ranges::adjacent_find(values) == values.end();
}

}  // namespace

const Value& Evaluator::operator()(Term root) {
  if (const Value* known = values_.find(root)) return *known;
  if (root.is_negated()) return values_.emplace(root, holds(root));
  struct Frame {
    Term term;
    uint32_t next_child;
  };
  std::vector<Frame> stack{{root, 0}};
  while (!stack.empty()) {
    // Both names refer into the vector, so neither may be used after the push or the pop. The
    // frame keeps next_child between visits, and the scan resumes there.
    auto& [t, next_child] = stack.back();
    require_evaluable(t);
    if (const Term child = missing_child(t, next_child); !child.is_null()) {
      stack.push_back({child, 0});
    } else {
      values_.emplace(t, compute(t));
      stack.pop_back();
    }
  }
  return values_.at(root);
}

// The next child whose value is needed and not yet known, or the null term.
Term Evaluator::missing_child(Term t, uint32_t& next) const {
  // The index stays on the child that is returned, so the next visit looks at it again, now with a
  // value. For an or of p and q with p true, that second look ends the scan and q gets no value.
  for (; next < t.arity(); ++next) {
    // The condition is child 0, so it has its value before either branch is considered.
    if (t.kind() == NORVI_ITE_TERM && next > 0 && truth(t[0]) != (next == 1)) continue;
    const Term child = t[next];
    if (!values_.contains(child.positive())) return child.positive();
    if (t.kind() == NORVI_OR_TERM && truth(child)) break;
  }
  return {};
}

Value Evaluator::compute(Term t) const {
  if (t.is_constant()) return *Value::of_constant(t);
  const auto is_true = [&](Term child) { return truth(child); };
  switch (t.kind()) {
    case NORVI_UNINTERPRETED_TERM: return model_.value(t);
    // Has to stop at the first true child, as missing_child does, because reading a later one may
    // find no value.
    case NORVI_OR_TERM: return Value(std::ranges::any_of(t.children(), is_true));
    case NORVI_XOR_TERM: return Value(std::ranges::count_if(t.children(), is_true) % 2 == 1);
    case NORVI_ITE_TERM: return value(truth(t[0]) ? t[1] : t[2]);
    case NORVI_EQ_TERM: return Value(values_.at(t[0]) == values_.at(t[1]));
    case NORVI_DISTINCT_TERM: return Value(all_different(values(t.children())));
    case NORVI_TUPLE_TERM: return Value(values(t.children()));
    case NORVI_SELECT_TERM: return values_.at(t[0]).tuple()[t.position()];
    case NORVI_APP_TERM: return values_.at(t[0]).function()(values(t.children().subspan(1)));
    // The children are the function, the arguments and the new result: with arity 4, the arguments
    // are children 1 and 2.
    case NORVI_UPDATE_TERM:
      return values_.at(t[0]).function().updated(values(t.children().subspan(1, t.arity() - 2)),
                                                 value(t.children().back()));
    default: return t[0].type().is_arithmetic() ? compute_arithmetic(t) : compute_bitvector(t);
  }
}

Value Evaluator::compute_arithmetic(Term t) const {
  const Real& a = real(t[0]);
  switch (t.kind()) {
    case NORVI_ARITH_SUM: return sum(t);
    case NORVI_POWER_PRODUCT: {
      Real product = a.power(t.exponent(0));
      for (size_t i = 1; i < t.arity(); ++i) product = product * real(t[i]).power(t.exponent(i));
      return product;
    }
    case NORVI_ARITH_GE_ATOM: return Value(a.sign() >= 0);
    case NORVI_IS_INT_ATOM: return Value(a.is_integer());
    case NORVI_DIVIDES_ATOM: return Value((real(t[1]) / a).is_integer());
    case NORVI_ABS: return a.sign() < 0 ? -a : a;
    case NORVI_FLOOR: return integer(a.floor());
    case NORVI_CEIL: return ceiling(a);
    default: return quotient(t);
  }
}

// Keeps rational monomials in a Rational, so that Real addition is needed only once an irrational
// one turns up.
Real Evaluator::sum(Term t) const {
  Rational rational_part = t.constant_part(), product;
  std::optional<Real> irrational_part;
  for (size_t i = 0; i < t.arity(); ++i) {
    const Real& monomial = real(t[i]);
    if (!monomial.is_rational()) {
      irrational_part = irrational_part.value_or(Real()) + Real(t.coefficient(i)) * monomial;
    } else if (monomial.rational() != 0) {
      product = t.coefficient(i) * monomial.rational();
      rational_part += product;
    }
  }
  return irrational_part ? *irrational_part + Real(rational_part) : Real(std::move(rational_part));
}

Real Evaluator::quotient(Term t) const {
  const Real &a = real(t[0]), &b = real(t[1]);
  if (b.sign() == 0) return model_.division_by_zero(t.kind(), a);
  const Real exact = a / b;
  if (t.kind() == NORVI_RDIV) return exact;
  // Rounding down for a positive divisor and up for a negative one keeps the remainder at least 0
  // and below |b|: -7 by 2 gives -4 and 1, -7 by -2 gives 4 and 1.
  const Real rounded = b.sign() > 0 ? integer(exact.floor()) : ceiling(exact);
  return t.kind() == NORVI_IDIV ? rounded : a - b * rounded;
}

Value Evaluator::compute_bitvector(Term t) const {
  // Comes before the read of t[0] as a bit-vector, because the children here are formulas.
  if (t.kind() == NORVI_BV_ARRAY)
    return BitVector::from_bits(t.width(), [&](uint32_t i) { return truth(t[i]); });
  const BitVector& a = bitvector(t[0]);
  switch (t.kind()) {
    case NORVI_BIT_TERM: return Value(a.bit(t.position()));
    case NORVI_BV_GE_ATOM: return Value(a.as_unsigned() >= bitvector(t[1]).as_unsigned());
    case NORVI_BV_SGE_ATOM: return Value(a.as_signed() >= bitvector(t[1]).as_signed());
    case NORVI_BV_SUM: {
      // The total grows in an Integer, and the width is applied only when the result is built.
      Integer total = t.constant_part().get_num();
      for (size_t i = 0; i < t.arity(); ++i)
        total += t.coefficient(i).get_num() * bitvector(t[i]).as_unsigned();
      return BitVector(a.width(), std::move(total));
    }
    case NORVI_POWER_PRODUCT: {
      Integer product = 1;
      for (size_t i = 0; i < t.arity(); ++i)
        product *= power(bitvector(t[i]), t.exponent(i)).as_unsigned();
      return BitVector(a.width(), std::move(product));
    }
    default: return apply_bv_binary(t.kind(), a, bitvector(t[1]));
  }
}

Value::Tuple Evaluator::values(TermSpan terms) const {
  Value::Tuple result;
  result.reserve(terms.size());
  for (Term t : terms) result.push_back(value(t));
  return result;
}

}  // namespace norvi
