#include <algorithm>

#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Models);

Terms sorted(Terms terms) {
  std::ranges::sort(terms);
  return terms;
}

TYPED_TEST(Models, EverySetterStoresItsValue) {
  using M = typename Make<TypeParam>::Model;
  model_t* m = ok(M::empty());
  Terms defined, expected;
  const auto set = [&](auto setter, term_t value, const auto&... arguments) {
    ok(setter(m, defined.emplace_back(unknown(norvi_type_of_term(value))), arguments...));
    expected.push_back(value);
  };
  const Int large = Int(1) << 40;
  const mpz_class huge = mpz_class(1) << 70;
  set(M::set_bool, norvi_true(), true);
  set(M::set_int32, number(-3), -3);
  set(M::set_int64, norvi_int64(large), large);
  set(M::set_int, norvi_int64(-large), -large);
  set(M::set_rational32, number(-3, 4), -3, 4);
  set(M::set_rational64, number(3, 4), 3 * large, 4 * large);
  set(M::set_rational, number(1, 4), large, 4 * large);
  set(M::set_mpz, norvi_mpz(huge.get_mpz_t()), huge);
  set(M::set_mpq, number(2, 7), mpq_class(2, 7));
  set(M::set_bv_int32, norvi_bvconst_minus_one(72), -1);
  set(M::set_bv_int64, norvi_bvconst_int64(72, -large), -large);
  set(M::set_bv_int, norvi_bvconst_int64(72, -large), -large);
  set(M::set_bv_uint32, norvi_bvconst_int64(72, UINT32_MAX), UINT32_MAX);
  set(M::set_bv_uint64, norvi_bvconst_uint64(72, UINT64_MAX), UINT64_MAX);
  set(M::set_bv_mpz, norvi_bvconst_mpz(72, huge.get_mpz_t()), huge);
  set(M::set_bv_from_list, bits("001"), Bits{true, false, false});
  EXPECT_EQ(ok(M::terms_value(m, defined)), expected);
  EXPECT_EQ(sorted(M::collect_defined_terms(m)), defined);
  M::free_model(m);
}

TYPED_TEST(Models, TermsAndNodesReadAlike) {
  using M = typename Make<TypeParam>::Model;
  const type_t colour = norvi_new_scalar_type(3);
  const term_t p = boolean(), small = integer(), large = integer(), q = real(), a = word(4);
  const term_t c = unknown(colour);
  const Int big = Int(1) << 40;
  model_t* m = ok(M::from_map({{p, norvi_true()},
                               {small, number(-3)},
                               {large, norvi_int64(big)},
                               {q, number(-3, 4)},
                               {a, bits("0101")},
                               {c, norvi_constant(colour, 2)}}));
  const auto node = [&](term_t t) { return ok(M::get_value(m, t)); };
  const auto expect = [&](auto of_term, auto of_node, term_t t, const auto& value) {
    EXPECT_EQ(ok(of_term(m, t)), value);
    EXPECT_EQ(ok(of_node(m, node(t))), value);
  };
  expect(M::get_bool_value, M::val_get_bool, p, true);
  expect(M::get_int32_value, M::val_get_int32, small, -3);
  expect(M::get_int64_value, M::val_get_int64, large, big);
  expect(M::get_mpz_value, M::val_get_mpz, large, big);
  expect(M::get_rational32_value, M::val_get_rational32, q, std::pair(-3, 4u));
  expect(M::get_rational64_value, M::val_get_rational64, large, std::pair(big, uint64_t(1)));
  expect(M::get_double_value, M::val_get_double, q, -0.75);
  expect(M::get_mpq_value, M::val_get_mpq, q, mpq_class(-3, 4));
  expect(M::get_bv_value, M::val_get_bv, a, Bits{true, false, true, false});
  EXPECT_EQ(ok(M::val_get_int(m, node(large))), big);
  EXPECT_EQ(ok(M::get_scalar_value(m, c)), 2);
  EXPECT_EQ(ok(M::val_get_scalar(m, node(c))), std::pair(2, colour));

  const auto fits = [&](term_t t) {
    const auto digit = [&](auto test) { return ok(test(m, node(t))) ? '1' : '0'; };
    return std::string{digit(M::val_is_int32), digit(M::val_is_int64), digit(M::val_is_rational32),
                       digit(M::val_is_rational64), digit(M::val_is_integer)};
  };
  EXPECT_EQ(fits(large) + " " + fits(q) + " " + fits(norvi_square(large)), "01011 00110 00001");

  for (term_t t : {p, q, a, c, norvi_pair(norvi_pair(a, c), q)})
    EXPECT_EQ(ok(M::val_as_term(m, node(t))), norvi_get_value_as_term(m, t));
  const auto tuple = std::get<Value::Tuple>(ok(M::reveal(m, node(norvi_triple(p, a, c)))));
  EXPECT_EQ(tuple.arity, 3);
  EXPECT_EQ(std::get<Value::BV>(ok(M::reveal(m, tuple.components[1]))).width, 4);
}

TYPED_TEST(Models, AFunctionBecomesALambdaWithTheSameTable) {
  using M = typename Make<TypeParam>::Model;
  const type_t int_type = norvi_int_type();
  const type_t type = API::Type::func({int_type, int_type}, int_type);
  const term_t f = unknown(type);
  const auto at = [](term_t g, int i, int j) {
    return norvi_application2(g, number(i), number(j));
  };
  model_t* m = model_of({norvi_eq(at(f, 1, 2), number(10)), norvi_eq(at(f, 2, 1), number(20)),
                         norvi_eq(at(f, 1, 1), number(30))});

  const term_t lambda = ok(M::get_value_as_term(m, f));
  for (int i : {0, 1, 2})
    for (int j : {0, 1, 2}) EXPECT_EQ(at(lambda, i, j), ok(M::get_value_as_term(m, at(f, i, j))));

  const qval_t node = ok(M::get_value(m, f));
  auto table = std::get<Value::Fun>(ok(M::reveal(m, node)));
  EXPECT_EQ(std::pair(table.func, table.arity), std::pair(type, Int(2)));
  ASSERT_GE(table.mappings.size(), 2);
  EXPECT_EQ(FAILURE_OF(M::reveal(m, ok(M::val_expand_function(m, node)).second[0])),
            "reveal does not apply to mapping values");
  table.mappings[0].first.pop_back();
  EXPECT_THROW(M::qval_as_term(m, table), Common::Failure);
  table.func = int_type;
  EXPECT_EQ(FAILURE_OF(M::qval_as_term(m, table)), "fun val should have fun type");
}

TYPED_TEST(Models, AnAlgebraicNumberOutlivesItsModel) {
  using M = typename Make<TypeParam>::Model;
  const term_t x = real();
  const Terms root_of_two{norvi_eq(norvi_square(x), number(2)), norvi_arith_gt0_atom(x)};
  model_t* m = model_of(root_of_two);
  EXPECT_EQ(FAILURE_OF(M::get_value_as_term(m, x)), "Cannot convert an algebraic value to a term");
  const algebraic_value values[] = {
      ok(M::get_algebraic_number_value(m, x)),
      std::get<Value::Algebraic>(ok(M::reveal(m, ok(M::get_value(m, x)))))};
  M::free_model(m);

  for (const algebraic_value& value : values) {
    EXPECT_EQ(value.degree, 2);
    EXPECT_EQ(value.coefficients, (std::vector<mpz_class>{-2, 0, 1}));
    EXPECT_TRUE(value.a >= 0 && value.a * value.a < 2 && value.b * value.b > 2);
    EXPECT_TRUE(value.a_open && value.b_open);
    EXPECT_FALSE(Algebraic::sgn_at_a(value.number.get()));
    EXPECT_TRUE(Algebraic::sgn_at_b(value.number.get()));
    model_t* copy = ok(M::empty());
    ok(M::set_algebraic_number(copy, x, value.number.get()));
    EXPECT_TRUE(ok(M::formulas_true_in_model(copy, root_of_two)));
  }
}

TYPED_TEST(Models, SupportsImplicantsAndGeneralizations) {
  using M = typename Make<TypeParam>::Model;
  const term_t p = boolean(), x = real(), y = real(), z = real();
  model_t* m =
      ok(M::from_map({{p, norvi_false()}, {x, number(0)}, {y, number(1)}, {z, number(2)}}));
  const term_t xy = norvi_arith_lt_atom(x, y), yz = norvi_arith_lt_atom(y, z);
  EXPECT_FALSE(ok(M::formula_true_in_model(m, p)));
  EXPECT_FALSE(ok(M::formulas_true_in_model(m, {xy, p})));
  EXPECT_EQ(sorted(ok(M::model_term_support(m, norvi_ite(p, x, y)))), (Terms{p, y}));
  EXPECT_EQ(sorted(ok(M::model_terms_support(m, {p, yz}))), (Terms{p, y, z}));
  EXPECT_EQ(ok(M::implicant_for_formula(m, norvi_or2(p, xy))), Terms{xy});
  EXPECT_EQ(sorted(ok(M::implicant_for_formulas(m, {norvi_or2(p, xy), yz}))), sorted({xy, yz}));

  const auto all = [](const auto& formulas) { return API::Term::andN(ok(formulas)); };
  EXPECT_EQ(all(M::generalize_model(m, norvi_and2(xy, yz), {y}, NORVI_GEN_BY_PROJ)),
            norvi_arith_lt_atom(x, z));
  EXPECT_EQ(all(M::generalize_model_list(m, {xy, yz}, {y}, NORVI_GEN_BY_SUBST)),
            API::Term::subst_term({{y, number(1)}}, norvi_and2(xy, yz)));
}

}  // namespace
}  // namespace Norvi2::High
