/*
 * Checks that views of terms and types lose nothing: building a revealed view gives the same
 * handle, and mapping reaches the handles in a fixed order. A walk from a set of specimens down
 * through their subterms meets each kind of view on the way. slots_of gives pointers to the
 * handles inside a view, so one piece of code can treat all of them alike. Further cases compare
 * the yes/no tests and the constant values with tables. All but the test of the visiting order run
 * under each error policy, with ok unwrapping the results.
 */
#include <set>

#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Views);

/// A term of every constructor that the library makes, and of every kind of product.
Terms specimens() {
  using T = API::Term;
  const term_t p = boolean(), q = boolean(), n = integer(), m = integer(), x = real(), y = real();
  // Seventy bits do not fit into one 64-bit word. u is a variable and not an uninterpreted
  // constant, because the forall and the lambda below bind it.
  const term_t a = word(70), b = word(70), u = T::new_variable(norvi_int_type());
  const term_t f =
      unknown(API::Type::func({norvi_int_type(), norvi_real_type()}, norvi_int_type()));
  const term_t pair = unknown(API::Type::tuple({norvi_int_type(), norvi_bool_type()}));
  const term_t five = T::BV::bvconst_int(70, 5);
  // poly_rational takes numerator, denominator and term, so its entry is x/2 - 3y + 7, whose last
  // monomial has no unknown. The two products repeat y and b, which gives a factor with exponent
  // 2.
  Terms all{T::true0(),
            number(-1, 3),
            five,
            T::constant(API::Type::new_uninterpreted({}, 3), 2),
            u,
            x,
            T::ite(p, x, y),
            T::application(f, {n, x}),
            T::update(f, {n, x}, m),
            T::tuple({p, x}),
            T::eq(x, y),
            T::distinct({n, m, integer()}),
            T::forall({u}, T::Arith::geq(u, n)),
            T::lambda({u}, T::Arith::add(u, n)),
            T::not1(p),
            T::or2(p, q),
            T::xorN({p, q, boolean()}),
            T::BV::bvarray({p, q, p}),
            T::select(2, pair),
            T::BV::bitextract(a, 3),
            T::BV::bvsum({five, T::BV::bvneg(a), T::BV::bvmul(five, b)}),
            T::BV::bvproduct({a, b, b}),
            T::Arith::poly_rational({{1, 2, x}, {-3, 1, y}, {7, 1, number(1)}}),
            T::Arith::product({x, y, y}),
            T::Arith::divides_atom(number(3), n)};
  // The functions of one list must share a signature, since the loop deduces a single type from
  // them. Hence the separate loops for bit-vectors, integers and single arguments.
  for (auto make : {norvi_bvdiv, norvi_bvrem, norvi_bvsdiv, norvi_bvsrem, norvi_bvsmod, norvi_bvshl,
                    norvi_bvlshr, norvi_bvashr, norvi_bvge_atom, norvi_bvsge_atom})
    all.push_back(make(a, b));
  for (auto make : {norvi_arith_geq_atom, norvi_division, norvi_idiv, norvi_imod})
    all.push_back(make(n, m));
  for (auto make : {norvi_abs, norvi_ceil, norvi_floor, norvi_is_int_atom}) all.push_back(make(x));
  return all;
}

TYPED_TEST(Views, BuildUndoesRevealOnEveryKindOfTerm) {
  using Term = typename Make<TypeParam>::Term;
  // Two measures of coverage: the constructor that the library reports, and the alternative of the
  // view that holds the term. Several constructors can share an alternative, as Binary and Unary
  // do.
  std::set<term_constructor> constructors;
  std::set<size_t> cases;
  // The last pending term is taken and its subterms are added. Subterms are finitely nested, so
  // the loop ends, and a shared one is simply visited again.
  for (Terms pending = specimens(); !pending.empty();) {
    const term_t t = pending.back();
    pending.pop_back();
    const term_constructor constructor = ok(Term::constructor(t));
    // Not const, because slots_of hands out pointers into the view. The handles are copied to
    // pending before the view goes away.
    termstruct view = ok(Term::reveal(t));
    EXPECT_EQ(ok(Term::build(view)), t) << BaseTypes::show_term_constructor(constructor);
    constructors.insert(constructor);
    cases.insert(view.index());
    for (const term_t* subterm : slots_of(view)) pending.push_back(*subterm);
  }
  // These two keep the loop from passing by default: a kind that no specimen reaches makes a count
  // fall short. The enumeration has 44 values, and without the error value and the root atom 42
  // remain.
  EXPECT_EQ(cases.size(), std::variant_size_v<termstruct>);
  EXPECT_EQ(constructors.size(), 42) << "all but the error and the root atom";
}

TYPED_TEST(Views, MappingASubstitutionIsSubstituting) {
  using Term = typename Make<TypeParam>::Term;
  const term_t x = real(), y = real(), z = real();
  const auto rename = [&](term_t t) { return Term::subst_term({{x, z}}, t); };
  // map applies rename only to the direct children of a view, and rename itself goes down the rest
  // of the way. For x - y + 2, either road must end at the handle of z - y + 2.
  for (term_t t : {norvi_add(norvi_sub(x, y), number(2)), norvi_mul(norvi_square(x), y),
                   norvi_ite(norvi_eq(x, y), x, y), norvi_division(y, x), norvi_triple(x, y, x)})
    EXPECT_EQ(ok(Term::build(ok(Term::map(rename, ok(Term::reveal(t)))))), ok(rename(t)));
}

TYPED_TEST(Views, AMapEndsAtItsFirstFailure) {
  Terms seen;
  const auto reject_two = [&](term_t t) {
    // emplace_back returns the new element, so the handle is recorded and compared in one
    // expression.
    return seen.emplace_back(t) == 2 ? TypeParam::template raise_bindings_error<term_t>("two")
                                     : TypeParam::return_(t);
  };
  EXPECT_EQ(FAILURE_OF(Make<TypeParam>::Term::map(reject_two, Nary{NORVI_OR_TERM, {1, 2, 3}})),
            "two");
  // The list is visited from its end: 3 passes, 2 fails, and 1 is never reached.
  EXPECT_EQ(seen, (Terms{3, 2}));
}

/// The handles in the order of a map's effects, in a monad that defers them.
template <template <class> class Map, class View>
Terms visits(const View& view) {
  using Log = Common::StateMonad<Terms>;
  // Calling negate records nothing. It returns a function from a log to the result and the longer
  // log, so the log shows the order in which the effects run, not the order in which negate was
  // called.
  const auto negate = [](int32_t handle) -> Log::t<int32_t> {
    return [handle](Terms log) {
      log.push_back(handle);
      return std::pair(-handle, log);
    };
  };
  // The empty braces are the initial log, and passing them is what runs the deferred map.
  auto [mapped, log] = Map<Log>::map(negate, view)({});
  View original = view;
  const auto before = slots_of(original, Slots::ListOrder::FirstToLast);
  const auto after = slots_of(mapped, Slots::ListOrder::FirstToLast);
  // Each slot must hold the negated handle of the same position, so a map that visits backwards
  // must still store in place. at throws if the mapped view has fewer slots.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(*after.at(i), -*before[i]);
  return log;
}

TEST(ViewMaps, RunAcrossFieldsInOrderAndThroughListsBackwards) {
  // App{1, {2, 3}} visits field 1 first and then its list from the back, which gives 1, 3, 2. The
  // sevens stand for an index, a coefficient or an exponent and must not show up among the
  // handles. An absent term in a sum is skipped, and so is the handle of an Atomic.
  const std::pair<termstruct, Terms> rows[] = {
      {Atomic{NORVI_VARIABLE, 1}, {}},
      {Unary{NORVI_ABS, 1}, {1}},
      {Binary{NORVI_EQ_TERM, 1, 2}, {1, 2}},
      {Ite{1, 2, 3}, {1, 2, 3}},
      {Nary{NORVI_OR_TERM, {1, 2, 3}}, {3, 2, 1}},
      {Binder{NORVI_FORALL_TERM, {1, 2}, 3}, {2, 1, 3}},
      {App{1, {2, 3}}, {1, 3, 2}},
      {Update{1, {2, 3}, 4}, {1, 3, 2, 4}},
      {Projection{NORVI_BIT_TERM, 7, 1}, {1}},
      {BvSum{{{{true}, {}}, {{true}, 1}, {{true}, 2}}}, {2, 1}},
      {Sum{{{7, {}}, {7, 1}, {7, 2}}}, {2, 1}},
      {Product{false, {{1, 7}, {2, 7}}}, {2, 1}},
  };
  for (const auto& [view, order] : rows) EXPECT_EQ(visits<MTerm>(view), order) << view.index();
  EXPECT_EQ(visits<MType>(typestruct(FunctionType{{1, 2}, 3})), (Terms{2, 1, 3}));
  EXPECT_EQ(visits<MType>(typestruct(TupleType{{1, 2}})), (Terms{2, 1}));
  // The handle in a scalar type is the type itself and no component, so nothing is visited.
  EXPECT_EQ(visits<MType>(typestruct(ScalarType{1})), Terms());
}

/// The position of each test that holds.
template <class... Tests>
std::string holding(int32_t handle, Tests... tests) {
  std::string positions;
  char position = '0';
  // append takes the bool as a count of 0 or 1, while position moves on either way. If only the
  // tests at 1 and 3 hold, the result is "13". The braces fix evaluation from left to right, and
  // single digits leave room for ten tests.
  for (bool holds : {ok(tests(handle))...}) positions.append(holds, position++);
  return positions;
}

TYPED_TEST(Views, Types) {
  using T = typename Make<TypeParam>::Type;
  const type_t boolean = ok(T::bool_()), integer = ok(T::int_()), real = ok(T::real());
  const type_t colour = ok(T::new_uninterpreted({}, 3)), opaque = ok(T::new_uninterpreted());
  const type_t function = ok(T::func({integer, boolean}, real));
  // The last column is the answer of holding: an integer passes is_int at position 1 and
  // is_arithmetic at position 3, hence "13".
  const std::tuple<type_t, typestruct, std::string> rows[] = {
      {boolean, BoolType{}, "0"},
      {integer, IntType{}, "13"},
      {real, RealType{}, "23"},
      {ok(T::bv(8)), BvType{8}, "4"},
      {ok(T::tuple({integer, boolean})), TupleType{{integer, boolean}}, "5"},
      {function, FunctionType{{integer, boolean}, real}, "6"},
      {colour, ScalarType{colour}, "7"},
      {opaque, UninterpretedType{opaque}, "8"},
  };
  for (const auto& [type, view, tests] : rows) {
    EXPECT_TRUE(Types::equal_qtype(ok(T::reveal(type)), view)) << view.index();
    EXPECT_EQ(ok(T::build(view)), type);
    EXPECT_EQ(holding(type, T::is_bool, T::is_int, T::is_real, T::is_arithmetic, T::is_bitvector,
                      T::is_tuple, T::is_function, T::is_scalar, T::is_uninterpreted),
              tests);
  }
  // The handles are equal but the alternatives differ, and that alone must make the views unequal.
  EXPECT_FALSE(Types::equal_qtype(ScalarType{colour}, UninterpretedType{colour}));
  EXPECT_EQ(ok(T::scalar_card(colour)), 3);
  // The last child of a function type is its range, after the domain types.
  EXPECT_EQ(ok(T::child(function, ok(T::num_children(function)) - 1)), real);
  // Integers are a subtype of the reals but not the reverse. Compatibility needs only a common
  // supertype, so it holds in this order too.
  EXPECT_FALSE(ok(T::test_subtype(real, integer)));
  EXPECT_TRUE(ok(T::compatible_types(real, integer)));
  const auto to_real = [](type_t) { return T::real(); };
  EXPECT_EQ(ok(T::build(ok(T::map(to_real, ok(T::reveal(function)))))),
            ok(T::func({real, real}, real)));
}

TYPED_TEST(Views, TestsOnTerms) {
  using T = typename Make<TypeParam>::Term;
  const term_t n = integer(), u = norvi_new_variable(norvi_real_type());
  // u is a free variable, so u + n lacks the 0 of is_ground and has only the 4 of is_sum. The
  // lambda binds u and is ground again.
  const std::tuple<term_t, std::string, std::string> rows[] = {
      {norvi_bitextract(word(2), 1), "0", "03"},
      {norvi_square(n), "13", "06"},
      {norvi_add(u, n), "23", "4"},
      {norvi_bvneg(word(2)), "4", "05"},
      {norvi_pair(n, n), "5", "02"},
      {ok(T::lambda({u}, u)), "6", "02"},
      {ok(T::constant(norvi_new_scalar_type(2), 1)), "7", "01"},
  };
  for (const auto& [t, type, shape] : rows) {
    EXPECT_EQ(holding(t, T::is_bool, T::is_int, T::is_real, T::is_arithmetic, T::is_bitvector,
                      T::is_tuple, T::is_function, T::is_scalar),
              type);
    EXPECT_EQ(holding(t, T::is_ground, T::is_atomic, T::is_composite, T::is_projection, T::is_sum,
                      T::is_bvsum, T::is_product),
              shape);
  }
  EXPECT_EQ(ok(T::child(norvi_pair(n, u), 1)), u);
}

TYPED_TEST(Views, ConstantsGoToValuesAndBack) {
  using Term = typename Make<TypeParam>::Term;
  // Works only for terms whose view is an Atomic: std::get throws for the others.
  const auto value = [](term_t t) {
    return ok(Term::const_value(std::get<Atomic>(ok(Term::reveal(t)))));
  };
  const type_t colour = norvi_new_scalar_type(3);
  const term_t blue = norvi_constant(colour, 2);
  const auto truth = std::get<Value::Bool>(value(norvi_false()));
  const auto rational = std::get<Value::Rational>(value(number(-2, 3)));
  const auto vector = std::get<Value::BV>(value(bits("0011")));
  const auto scalar = std::get<Value::Scalar>(value(blue));
  EXPECT_FALSE(truth.value);
  EXPECT_EQ(rational.value, mpq_class(-2, 3));
  // The text puts the highest bit first and the vector the lowest, so 0011 becomes true, true,
  // false, false.
  EXPECT_EQ(std::pair(vector.width, vector.bits),
            std::pair(Int(4), Bits{true, true, false, false}));
  EXPECT_EQ(std::pair(scalar.type, scalar.index), std::pair(colour, Int(2)));
  // An uninterpreted term has no value, which is an answer of its own and not a failure.
  EXPECT_TRUE(std::holds_alternative<Value::SYMBOLIC>(value(integer())));

  EXPECT_EQ(ok(Term::const_as_term(truth)), norvi_false());
  EXPECT_EQ(ok(Term::const_as_term(rational)), number(-2, 3));
  EXPECT_EQ(ok(Term::const_as_term(vector)), bits("0011"));
  EXPECT_EQ(ok(Term::const_as_term(scalar)), blue);
}

}  // namespace
}  // namespace Norvi2::High
