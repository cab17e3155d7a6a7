// From a view back to its term.
#pragma once

#include "high/term.hpp"

namespace Norvi2::High {

// Rebuilds a term from its one-level view, with a call operator for each alternative of
// termstruct, so an object of this class can visit the variant. Where a view carries a constructor
// that leaves a choice, the operator branches on it to pick a core, arithmetic or bit-vector
// function, and a constructor that does not fit that kind of view ends in misplaced. Sums and
// products first make one term per component with a monadic map and then combine the list in a
// single call. Children are used as the handles they are, so nothing below the top level is
// rebuilt.
template <class EH>
class Build {
 public:
  using Made = Outcome<EH, term_t>;

  // The view already holds the finished term, so it is handed back without a library call and its
  // constructor is not looked at.
  Made operator()(const Atomic& v) const { return EH::return_(v.term); }

  Made operator()(const Unary& v) const {
    switch (v.constructor) {
      case NORVI_NOT_TERM: return Term::not1(v.child);
      case NORVI_ABS: return Arith::abs(v.child);
      case NORVI_CEIL: return Arith::ceil(v.child);
      case NORVI_FLOOR: return Arith::floor(v.child);
      case NORVI_IS_INT_ATOM: return Arith::is_int_atom(v.child);
      default: return misplaced(v.constructor);
    }
  }

  Made operator()(const Binary& v) const {
    const auto [constructor, a, b] = v;
    switch (constructor) {
      case NORVI_EQ_TERM: return Term::eq(a, b);
      case NORVI_ARITH_GE_ATOM: return Arith::geq(a, b);
      case NORVI_BV_GE_ATOM: return BV::bvge(a, b);
      case NORVI_BV_SGE_ATOM: return BV::bvsge(a, b);
      case NORVI_BV_DIV: return BV::bvdiv(a, b);
      case NORVI_BV_REM: return BV::bvrem(a, b);
      case NORVI_BV_SDIV: return BV::bvsdiv(a, b);
      case NORVI_BV_SREM: return BV::bvsrem(a, b);
      case NORVI_BV_SMOD: return BV::bvsmod(a, b);
      case NORVI_BV_SHL: return BV::bvshl(a, b);
      case NORVI_BV_LSHR: return BV::bvlshr(a, b);
      case NORVI_BV_ASHR: return BV::bvashr(a, b);
      case NORVI_RDIV: return Arith::division(a, b);
      case NORVI_IDIV: return Arith::idiv(a, b);
      case NORVI_IMOD: return Arith::imod(a, b);
      case NORVI_DIVIDES_ATOM: return Arith::divides_atom(a, b);
      // This constructor does belong in a binary view, so it gets a message of its own instead of
      // the one for a misplaced constructor.
      case NORVI_ARITH_ROOT_ATOM:
        return EH::template raise_bindings_error<term_t>("Cannot build an algebraic term");
      default: return misplaced(constructor);
    }
  }

  Made operator()(const Ite& v) const { return Term::ite(v.condition, v.then_, v.else_); }

  Made operator()(const Nary& v) const {
    switch (v.constructor) {
      case NORVI_OR_TERM: return Term::orN(v.children);
      case NORVI_XOR_TERM: return Term::xorN(v.children);
      case NORVI_DISTINCT_TERM: return Term::distinct(v.children);
      case NORVI_TUPLE_TERM: return Term::tuple(v.children);
      case NORVI_BV_ARRAY: return BV::bvarray(v.children);
      default: return misplaced(v.constructor);
    }
  }

  Made operator()(const Binder& v) const {
    if (v.constructor == NORVI_FORALL_TERM) return Term::forall(v.variables, v.body);
    if (v.constructor == NORVI_LAMBDA_TERM) return Term::lambda(v.variables, v.body);
    return misplaced(v.constructor);
  }

  Made operator()(const App& v) const { return Term::application(v.function, v.args); }
  Made operator()(const Update& v) const { return Term::update(v.function, v.args, v.value); }

  Made operator()(const Projection& v) const {
    // The two calls take their operands in opposite orders: index then argument for a select,
    // argument then index for a bit.
    if (v.constructor == NORVI_SELECT_TERM) return Term::select(v.index, v.argument);
    if (v.constructor == NORVI_BIT_TERM) return BV::bitextract(v.argument, v.index);
    return misplaced(v.constructor);
  }

  Made operator()(const BvSum& v) const {
    return sum(v.components, BV::bvconst_from_list, BV::bvmul, BV::bvsum);
  }

  Made operator()(const Sum& v) const {
    return sum(v.components, Arith::mpq, Arith::mul, Arith::sum);
  }

  Made operator()(const Product& v) const {
    // A product view has no constructor, and its factors look alike for both kinds of arithmetic,
    // so the flag alone decides which power and product functions are used.
    return v.is_bitvector ? product(v, BV::bvpower, BV::bvproduct)
                          : product(v, Arith::power32, Arith::product);
  }

 private:
  using Term = TermModule<EH>;
  using Arith = typename Term::Arith;
  using BV = typename Term::BV;

  // Turns each component into a summand and adds them up. For example, the components (3, x) and
  // (5, none) become multiply(3, x) and the bare constant 5, and add_up receives those two terms.
  // A coefficient of 1 goes through multiply like the others.
  static Made sum(const auto& components, auto constant, auto multiply, auto add_up) {
    const auto summand = [&](const auto& component) {
      return EH::bind(constant(component.first), [&](term_t c) {
        return component.second ? multiply(c, *component.second) : EH::return_(c);
      });
    };
    return EH::bind(Common::MList<EH>::template map<term_t>(summand, components), add_up);
  }

  // Raises each base to its exponent before multiplying, so the factors (x, 2) and (y, 1) become
  // power(x, 2) and power(y, 1), and multiply receives both.
  static Made product(const Product& v, auto power, auto multiply) {
    const auto factor = [&](const Product::Factor& f) { return power(f.first, f.second); };
    return EH::bind(Common::MList<EH>::template map<term_t>(factor, v.factors), multiply);
  }

  // The constructor is printed through pp_term_constructor, so the message shows its name after a
  // backquote rather than a number.
  static Made misplaced(term_constructor c) {
    return EH::template raise_bindings_error<term_t>("Term.build got %a in the wrong kind of view",
                                                     BaseTypes::pp_term_constructor, c);
  }
};

}  // namespace Norvi2::High
