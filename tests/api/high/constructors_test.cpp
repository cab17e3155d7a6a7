// A wrapper can go wrong only by calling the wrong function or by passing the wrong thing. So each
// one gets operands on which its neighbours disagree with it, and a value worked out by hand.
#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Constructors);

template <class EH>
struct Row {
  Outcome<EH, term_t> made;
  term_t expected;
  int line = __builtin_LINE();
};

template <class EH>
void expect_rows(std::initializer_list<Row<EH>> rows) {
  for (const Row<EH>& row : rows) {
    EXPECT_GT(row.expected, 0) << "at line " << row.line;
    EXPECT_EQ(ok(row.made), row.expected) << "at line " << row.line;
  }
}

/// One digit for each pair of operands: whether the relation folds to true.
std::string truth_table(auto relation, const std::vector<std::pair<term_t, term_t>>& operands) {
  std::string table;
  for (const auto& [a, b] : operands)
    table += '0' + API::Term::bool_const_value(ok(relation(a, b)));
  return table;
}

TYPED_TEST(Constructors, Connectives) {
  using T = typename Make<TypeParam>::Term;
  const term_t no = ok(T::bool_(false)), yes = ok(T::bool_(true));
  const auto table = [&](auto f) {
    return truth_table(f, {{no, no}, {no, yes}, {yes, no}, {yes, yes}});
  };
  const auto listed = [](auto f) { return [f](term_t a, term_t b) { return f({a, b}); }; };
  EXPECT_EQ(table(T::or2) + table(T::or2_op) + table(listed(T::orN)) + table(listed(T::or_op)),
            "0111011101110111");
  EXPECT_EQ(table(T::and2) + table(T::and2_op) + table(listed(T::andN)) + table(listed(T::and_op)),
            "0001000100010001");
  EXPECT_EQ(table(T::xor2) + table(T::xor2_op) + table(listed(T::xorN)) + table(listed(T::xor_op)),
            "0110011001100110");
  EXPECT_EQ(table(T::iff) + table(T::iff_op) + table(T::eq) + table(T::eq_op), "1001100110011001");
  EXPECT_EQ(table(T::neq) + table(T::neq_op) + table(listed(T::distinct)), "011001100110");
  EXPECT_EQ(table(T::implies) + table(T::implies_op), "11011101");
  expect_rows<TypeParam>({
      {T::true0(), norvi_true()},
      {T::false0(), norvi_false()},
      {T::not1(no), yes},
      {T::not_op(yes), no},
      {T::orN({}), no},
      {T::andN({}), yes},
  });
}

TYPED_TEST(Constructors, TuplesFunctionsAndBinders) {
  using T = typename Make<TypeParam>::Term;
  const type_t int_type = norvi_int_type();
  const term_t one = number(1), two = number(2), seven = number(7);
  const term_t u = ok(T::new_variable(int_type)), v = ok(T::new_variable(int_type));
  const term_t pair = ok(T::tuple({one, two}));
  const term_t minus = ok(T::lambda({u, v}, norvi_sub(u, v)));
  const term_t f = ok(T::new_uninterpreted(API::Type::func({int_type, int_type}, int_type)));
  const term_t below = norvi_arith_lt_atom(u, v);
  expect_rows<TypeParam>({
      {T::ite(norvi_false(), one, two), two},
      {T::select(2, pair), two},
      {T::tuple_update(pair, 1, seven), norvi_pair(seven, two)},
      {T::application(minus, {seven, two}), number(5)},
      {T::update(f, {one, two}, seven), norvi_update2(f, one, two, seven)},
      {T::exists({u, v}, below), norvi_not(ok(T::forall({u, v}, norvi_not(below))))},
      {T::subst_term({{u, seven}, {v, two}}, norvi_sub(u, v)), number(5)},
  });
  EXPECT_EQ(ok(T::subst_terms({{u, v}, {v, one}}, {u, v, pair})), (Terms{v, one, pair}));
}

TYPED_TEST(Constructors, Arithmetic) {
  using A = typename Make<TypeParam>::Term::Arith;
  const term_t a = number(-7), b = number(2), q = number(-7, 2);
  const Int large = Int(1) << 40;
  const term_t two_to_40 = norvi_power(b, 40);
  expect_rows<TypeParam>({
      {A::zero(), number(0)},
      {A::int32(-7), a},
      {A::int_(large), two_to_40},
      {A::int64(large), two_to_40},
      {A::mpz(mpz_class(1) << 80), norvi_square(two_to_40)},
      {A::rational32(-7, 2), q},
      {A::rational(-7 * large, 2 * large), q},
      {A::rational64(-7 * large, 2 * large), q},
      {A::mpq(mpq_class(-7, 2)), q},
      {A::parse_rational("-14/4"), q},
      {A::parse_float("-0.35e1"), q},
      {A::add(a, b), number(-5)},
      {A::add_op(a, b), number(-5)},
      {A::sub(a, b), number(-9)},
      {A::sub_op(a, b), number(-9)},
      {A::neg(b), number(-2)},
      {A::neg_op(b), number(-2)},
      {A::mul(a, b), number(-14)},
      {A::mul_op(a, b), number(-14)},
      {A::power(a, 3), number(-343)},
      {A::power_op(a, 3), number(-343)},
      {A::power32(a, 3), number(-343)},
      {A::square(a), number(49)},
      {A::sum({a, b, b}), number(-3)},
      {A::sum_op({}), number(0)},
      {A::product({a, b, b}), number(-28)},
      {A::product_op({}), number(1)},
      {A::division(a, b), q},
      {A::division_op(a, b), q},
      {A::idiv(a, b), number(-4)},
      {A::idiv_op(a, b), number(-4)},
      {A::imod(a, b), number(1)},
      {A::imod_op(a, b), number(1)},
      {A::divides_atom(b, number(6)), norvi_true()},
      {A::divides_atom_op(number(6), b), norvi_false()},
      {A::is_int_atom(q), norvi_false()},
      {A::abs(q), number(7, 2)},
      {A::floor(q), number(-4)},
      {A::ceil(q), number(-3)},
  });
}

TYPED_TEST(Constructors, PolynomialsKeepEachCoefficientWithItsTerm) {
  using A = typename Make<TypeParam>::Term::Arith;
  const term_t x = real(), y = real();
  const auto linear = [&](term_t a, term_t b) {
    return norvi_add(norvi_mul(a, x), norvi_mul(b, y));
  };
  const term_t whole = linear(number(2), number(-3));
  const term_t fractional = linear(number(1, 2), number(-3, 4));
  const mpz_class huge = mpz_class(1) << 100;
  expect_rows<TypeParam>({
      {A::poly_int({{2, x}, {-3, y}}), whole},
      {A::poly_int32({{2, x}, {-3, y}}), whole},
      {A::poly_int64({{2, x}, {-3, y}}), whole},
      {A::poly_rational({{1, 2, x}, {-3, 4, y}}), fractional},
      {A::poly_rational32({{1, 2, x}, {-3, 4, y}}), fractional},
      {A::poly_rational64({{1, 2, x}, {-3, 4, y}}), fractional},
      {A::poly_mpz({{huge, x}, {-3, y}}), linear(norvi_power(number(2), 100), number(-3))},
      {A::poly_mpq({{mpq_class(1, 2), x}, {mpq_class(-3, 4), y}}), fractional},
      {A::poly_mpq({}), number(0)},
  });
}

TYPED_TEST(Constructors, ArithmeticAtoms) {
  using A = typename Make<TypeParam>::Term::Arith;
  const term_t zero = number(0);
  const auto tables = [&](auto relation, auto with_zero) {
    const std::vector<std::pair<term_t, term_t>> operands{
        {number(-1), zero}, {zero, zero}, {number(1), zero}};
    return truth_table(relation, operands) + " " +
           truth_table([&](term_t a, term_t) { return with_zero(a); }, operands);
  };
  EXPECT_EQ(tables(A::arith_eq, A::eq0), "010 010");
  EXPECT_EQ(tables(A::arith_neq, A::neq0), "101 101");
  EXPECT_EQ(tables(A::geq, A::geq0), "011 011");
  EXPECT_EQ(tables(A::leq, A::leq0), "110 110");
  EXPECT_EQ(tables(A::gt, A::gt0), "001 001");
  EXPECT_EQ(tables(A::lt, A::lt0), "100 100");
}

TYPED_TEST(Constructors, BitVectorConstants) {
  using BV = typename Make<TypeParam>::Term::BV;
  // Wider than every C type, so that extending the sign and extending with zeros differ.
  const auto ones = [](int count) {
    return norvi_zero_extend(norvi_bvconst_minus_one(count), 72 - count);
  };
  expect_rows<TypeParam>({
      {BV::bvconst_int(72, -1), ones(72)},
      {BV::bvconst_int32(72, -1), ones(72)},
      {BV::bvconst_int64(72, INT64_MAX), ones(63)},
      {BV::bvconst_uint32(72, UINT32_MAX), ones(32)},
      {BV::bvconst_uint64(72, UINT64_MAX), ones(64)},
      {BV::bvconst_mpz(72, (mpz_class(1) << 70) - 1), ones(70)},
      {BV::bvconst_zero(3), bits("000")},
      {BV::bvconst_one(3), bits("001")},
      {BV::bvconst_minus_one(3), bits("111")},
      {BV::bvconst_from_list({true, false, false}), bits("001")},
      {BV::parse_bvbin("0110"), norvi_bvconst_int32(4, 6)},
      {BV::parse_bvhex("a1"), bits("10100001")},
  });
}

TYPED_TEST(Constructors, BitVectorOperators) {
  using BV = typename Make<TypeParam>::Term::BV;
  const auto byte = [](int value) { return norvi_bvconst_int32(8, value); };
  const term_t a = byte(-74), b = byte(11), two = byte(2);  // a is 10110110, or 182
  const term_t yes = norvi_true(), no = norvi_false();
  expect_rows<TypeParam>({
      {BV::bvadd(a, b), byte(193)},
      {BV::bvsub(a, b), byte(171)},
      {BV::bvneg(a), byte(74)},
      {BV::bvmul(a, b), byte(2002)},
      {BV::bvsquare(b), byte(121)},
      {BV::bvpower(b, 3), byte(1331)},
      {BV::bvdiv(a, b), byte(16)},
      {BV::bvrem(a, b), byte(6)},
      {BV::bvsdiv(a, b), byte(-6)},
      {BV::bvsrem(a, b), byte(-8)},
      {BV::bvsmod(a, b), byte(3)},
      {BV::bvnot(a), bits("01001001")},
      {BV::bvand({a, b}), bits("00000010")},
      {BV::bvor({a, b}), bits("10111111")},
      {BV::bvxor({a, b}), bits("10111101")},
      {BV::bvnand(a, b), bits("11111101")},
      {BV::bvnor(a, b), bits("01000000")},
      {BV::bvxnor(a, b), bits("01000010")},
      {BV::bvshl(a, two), bits("11011000")},
      {BV::bvlshr(a, two), bits("00101101")},
      {BV::bvashr(a, two), bits("11101101")},
      {BV::bvsum({a, b, two}), byte(195)},
      {BV::bvproduct({a, b, two}), byte(4004)},
      {BV::shift_left0(a, 2), bits("11011000")},
      {BV::shift_left1(a, 2), bits("11011011")},
      {BV::shift_right0(a, 2), bits("00101101")},
      {BV::shift_right1(b, 3), bits("11100001")},
      {BV::ashift_right(a, 2), bits("11101101")},
      {BV::ashift_right(b, 2), bits("00000010")},
      {BV::rotate_left(a, 2), bits("11011010")},
      {BV::rotate_right(a, 2), bits("10101101")},
      {BV::bvextract(a, 1, 4), bits("1011")},
      {BV::bvconcat2(bits("10"), bits("0")), bits("100")},
      {BV::bvconcat({bits("1"), bits("10"), bits("0")}), bits("1100")},
      {BV::bvrepeat(bits("10"), 2), bits("1010")},
      {BV::sign_extend(bits("10"), 2), bits("1110")},
      {BV::zero_extend(bits("10"), 2), bits("0010")},
      {BV::redand(a), bits("0")},
      {BV::redor(a), bits("1")},
      {BV::redcomp(a, a), bits("1")},
      {BV::bvarray({yes, no, no}), bits("001")},
      {BV::bitextract(a, 7), yes},
  });
}

TYPED_TEST(Constructors, BitVectorAtoms) {
  using BV = typename Make<TypeParam>::Term::BV;
  const term_t one = bits("01");
  const auto table = [&](auto f) {
    return truth_table(f, {{bits("00"), one}, {one, one}, {bits("10"), one}});
  };
  EXPECT_EQ(table(BV::bveq) + " " + table(BV::bvneq), "010 101");
  EXPECT_EQ(table(BV::bvge) + " " + table(BV::bvsge), "011 010");
  EXPECT_EQ(table(BV::bvgt) + " " + table(BV::bvsgt), "001 000");
  EXPECT_EQ(table(BV::bvle) + " " + table(BV::bvsle), "110 111");
  EXPECT_EQ(table(BV::bvlt) + " " + table(BV::bvslt), "100 101");
}

using LongLists = Library;

TEST_F(LongLists, AMillionChildrenGoThereAndBack) {
  const Terms alphabet{boolean(), boolean(), boolean()};
  Terms children(1'000'000);
  for (size_t i = 0; i < children.size(); ++i) children[i] = alphabet[i % 3];
  const term_t wide = API::Term::BV::bvarray(children);

  using Term = Make<SumErrorHandling>::Term;
  const termstruct view = ok(Term::reveal(wide));
  EXPECT_TRUE(std::get<Nary>(view).children == children);
  EXPECT_EQ(ok(Term::build(ok(Term::map(Term::not1, view)))), norvi_bvnot(wide));
}

}  // namespace
}  // namespace Norvi2::High
