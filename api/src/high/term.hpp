// Terms: building them, and taking them apart.
#pragma once

#include <functional>
#include <optional>

#include "high/arith.hpp"
#include "high/bv.hpp"
#include "high/names.hpp"
#include "high/termstruct.hpp"
#include "high/value_view.hpp"

namespace Norvi2::High {

/// Pairs of a variable or uninterpreted term and what stands for it.
using Substitution = List<std::pair<term_t, term_t>>;

// The operations on terms, which are `int32_t` handles into the library's own tables. As in the
// other modules, simple calls are constant function objects and the rest are static functions,
// with results shaped by `EH`: under `SumErrorHandling`, `not1(t)` gives an `Ok` with the new
// handle or an `Error`. Many results can therefore not be passed straight on as arguments, but are
// chained with `EH::bind`.
template <class EH>
struct TermModule {
  using G = Glue<EH>;
  using Made = Outcome<EH, term_t>;

  // These work on bare handles and return plain values, outside the policy.
  static constexpr auto equal = Low::Types::equal_term_t;
  static constexpr auto compare = Low::Types::compare_term_t;
  static constexpr auto to_int = Low::Types::sint_to_int;
  static constexpr auto of_int = Low::Types::sint_of_int;
  static constexpr auto check = Low::strict_sintcheck;

  static constexpr Handle<EH, norvi_true> true0{};
  static constexpr Handle<EH, norvi_false> false0{};
  static Made bool_(bool value) { return value ? true0() : false0(); }
  static constexpr Handle<EH, norvi_constant> constant{};
  // The term is created before `named` is entered, which checks the handle and then sets the name
  // if there is one.
  static Made new_uninterpreted(type_t type, const std::optional<std::string>& name = {}) {
    return named<EH, Names>(norvi_new_uninterpreted_term(type), name);
  }
  static constexpr Handle<EH, norvi_new_variable> new_variable{};
  static Made application(term_t f, TermList args) {
    return G::toHandle(norvi_application(f, args.count(), args.data()));
  }
  static constexpr Handle<EH, norvi_ite> ite{};
  static constexpr Handle<EH, norvi_eq> eq{};
  static constexpr Handle<EH, norvi_neq> neq{};
  // The `_op` constants are copies of the wrapper they are set to, so both names make the same
  // library call.
  static constexpr auto eq_op = eq;
  static constexpr auto neq_op = neq;
  static constexpr Handle<EH, norvi_not> not1{};
  static constexpr auto not_op = not1;
  // Takes a list of terms of any length, while `or2` and its like take exactly two handles.
  static constexpr OfTerms<EH, norvi_or> orN{};
  static constexpr OfTerms<EH, norvi_and> andN{};
  static constexpr OfTerms<EH, norvi_xor> xorN{};
  static constexpr auto or_op = orN;
  static constexpr auto and_op = andN;
  static constexpr auto xor_op = xorN;
  static constexpr Handle<EH, norvi_or2> or2{};
  static constexpr Handle<EH, norvi_and2> and2{};
  static constexpr Handle<EH, norvi_xor2> xor2{};
  static constexpr auto or2_op = or2;
  static constexpr auto and2_op = and2;
  static constexpr auto xor2_op = xor2;
  static constexpr Handle<EH, norvi_iff> iff{};
  static constexpr Handle<EH, norvi_implies> implies{};
  static constexpr auto iff_op = iff;
  static constexpr auto implies_op = implies;
  static constexpr OfTerms<EH, norvi_tuple> tuple{};
  static constexpr Handle<EH, norvi_select> select{};
  static constexpr Handle<EH, norvi_tuple_update> tuple_update{};
  // The new value goes last, after the count and the array of arguments that say where the
  // function changes.
  static Made update(term_t f, TermList args, term_t value) {
    return G::toHandle(norvi_update(f, args.count(), args.data(), value));
  }
  static constexpr OfTerms<EH, norvi_distinct> distinct{};
  static Made forall(TermList vars, term_t body) { return binder(norvi_forall, vars, body); }
  static Made exists(TermList vars, term_t body) { return binder(norvi_exists, vars, body); }
  static Made lambda(TermList vars, term_t body) { return binder(norvi_lambda, vars, body); }

  using Arith = ArithModule<EH>;
  using BV = BVModule<EH>;

  // `ofTuples` passes the pairs of `sigma` to the library ahead of `t`. `subst_terms` applies one
  // substitution to a whole list in a single call.
  static Made subst_term(Substitution sigma, term_t t) {
    return G::toHandle(ofTuples(norvi_subst_term, sigma, t));
  }
  /// Unchecked, a failure gives null terms.
  static Outcome<EH, Terms> subst_terms(Substitution sigma, TermList terms);

  static constexpr Handle<EH, norvi_type_of_term> type_of_term{};
  static constexpr Test<EH, norvi_term_is_bool> is_bool{};
  static constexpr Test<EH, norvi_term_is_int> is_int{};
  static constexpr Test<EH, norvi_term_is_real> is_real{};
  static constexpr Test<EH, norvi_term_is_arithmetic> is_arithmetic{};
  static constexpr Test<EH, norvi_term_is_bitvector> is_bitvector{};
  static constexpr Test<EH, norvi_term_is_tuple> is_tuple{};
  static constexpr Test<EH, norvi_term_is_function> is_function{};
  static constexpr Test<EH, norvi_term_is_scalar> is_scalar{};
  static constexpr Size<EH, norvi_term_bitsize> bitsize{};
  static constexpr Test<EH, norvi_term_is_ground> is_ground{};
  static constexpr Test<EH, norvi_term_is_atomic> is_atomic{};
  static constexpr Test<EH, norvi_term_is_composite> is_composite{};
  static constexpr Test<EH, norvi_term_is_projection> is_projection{};
  static constexpr Test<EH, norvi_term_is_sum> is_sum{};
  static constexpr Test<EH, norvi_term_is_bvsum> is_bvsum{};
  static constexpr Test<EH, norvi_term_is_product> is_product{};

  // `reveal` and `build` are counterparts: one turns a handle into a `termstruct`, the other makes
  // a term from such a view. With `map` in between, the parts of a term can be changed and the
  // term rebuilt.
  static Outcome<EH, termstruct> reveal(term_t t);
  static Made build(const termstruct& view);
  // Both arguments are taken by value and moved on, so the caller's view is unchanged unless it
  // was moved in.
  template <class F>
  static auto map(F f, termstruct view) {
    return MTerm<EH>::map(std::move(f), std::move(view));
  }

  // The raw result is checked as a handle before `read` turns it into a `term_constructor`, so
  // under a testing policy `read` does not see a failure value.
  static Outcome<EH, term_constructor> constructor(term_t t) {
    return G::fmap(G::toHandle(norvi_term_constructor(t)), Low::Conv::term_constructor::read);
  }
  // A signed count, since a failed call gives a negative number. `children` relies on this when
  // nothing has checked the result.
  static constexpr Signed<EH, norvi_term_num_children> num_children{};
  // Indices start at 0 and end below `num_children`, as in the loop of `children`.
  static constexpr Handle<EH, norvi_term_child> child{};
  static Outcome<EH, Terms> children(term_t t);
  static constexpr Signed<EH, norvi_proj_index> proj_index{};
  static constexpr Handle<EH, norvi_proj_arg> proj_arg{};

  // The library writes the truth value into an `int32_t`, which is handed back as a `bool`.
  static auto bool_const_value(term_t t) {
    return G::template alloc1<int32_t, bool>(norvi_bool_const_value, t);
  }
  static Outcome<EH, Bits> bv_const_value(term_t t);
  static auto scalar_const_value(term_t t) {
    return G::template alloc1<int32_t, Int>(norvi_scalar_const_value, t);
  }
  static auto rational_const_value(term_t t) { return G::toQ1(norvi_rational_const_value, t); }
  // The atom brings its constructor along, so the kind of constant is known without asking the
  // library again.
  static Outcome<EH, const_val> const_value(Atomic atom);
  static Made const_as_term(const Value::Constant& value);
  /// `convert` turns the nodes inside the view into terms. A function becomes a lambda.
  static Made qval_as_term(const std::function<Made(const qval_t&)>& convert,
                           const value_view& view);

  // The coefficient comes with an optional term, which is absent for the constant part of the sum.
  // `bvsum_component` has the same shape, with the coefficient as bits.
  static Outcome<EH, Sum::Component> sum_component(term_t t, Int i);
  static Outcome<EH, BvSum::Component> bvsum_component(term_t t, Int i);
  // A factor and its exponent: for the square of x, the pair is x and 2. No optional is needed, as
  // a product has no constant part.
  static auto product_component(term_t t, Int i) {
    return G::template alloc2<term_t, uint32_t>(norvi_product_component, t, i);
  }

  using Names = TermNames<EH>;
  static constexpr OfString<EH, norvi_parse_term> parse{};

 private:
  // Shared by the three binders, whose library functions all take the variables as a count and an
  // array, followed by the body.
  static Made binder(auto f, TermList vars, term_t body) {
    return G::toHandle(f(vars.count(), vars.data(), body));
  }
};

}  // namespace Norvi2::High
