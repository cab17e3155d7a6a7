// What random terms do not show: the promised shapes of normal forms, subtyping, constants at the
// limits of C's integers, and substitution under binders.
#include <climits>

#include "library.hpp"

namespace {

using Terms = Library;

// Equality here is between term handles, not meanings, so each pair passes only if parsing brings
// both texts to the same normal form.
TEST_F(Terms, EqualMeaningsShareAHandle) {
  // Integer atoms are tightened: 2i > 3 means i > 1.5, hence i >= 2, and 2i = 3 has no integer
  // solution. In the bit-vector row 0xff is -1 modulo 256, so u + v - u leaves v.
  const std::pair<const char*, const char*> cases[] = {
      {"(or p q p false)", "(or q p)"},
      {"(and p q)", "(not (or (not q) (not p)))"},
      {"(or p q (not p))", "true"},
      {"(xor p q)", "(= (not p) q)"},
      {"(* (+ i j) (- i j))", "(- (^ i 2) (* j j))"},
      {"(/ x 4)", "(* 0.25 x)"},
      {"(>= (* 2 x) (* 4 i))", "(<= i (/ x 2))"},
      {"(> (* 2 i) 3)", "(>= i 2)"},
      {"(= (* 2 i) 3)", "false"},
      {"(= (+ x 1) i)", "(= (* 3 i) (+ 3 (* 3 x)))"},
      {"(bvadd u v (bvmul 0xff u))", "v"},
      {"((lambda ((n Int)) (+ n j)) i)", "(+ i j)"},
  };
  for (const auto& [left, right] : cases) EXPECT_EQ(parse(left), parse(right)) << left;
  // The first argument of the concatenation supplies the high bits: bits 3 to 7 above bits 0 to 2
  // rebuild the 8 bits of u.
  EXPECT_EQ(norvi_bvconcat2(norvi_bvextract(u, 3, 7), norvi_bvextract(u, 0, 2)), u);
  // The rotation count is taken modulo the width: 8003 mod 8 is 3, and 3 to the left equals 5 to
  // the right in 8 bits.
  EXPECT_EQ(norvi_rotate_left(u, 8 * 1000 + 3), norvi_rotate_right(u, 5));
}

TEST_F(Terms, HaveTheShapesThatCallersTakeApart) {
  // Conjunction and exists are stored as the negation of a disjunction and of a forall, so a
  // caller sees a NOT at the top. A division by a constant zero is not folded, but stays a term of
  // its own kind. The product with a sum is a power product, not distributed over the sum.
  const std::pair<const char*, term_constructor_t> cases[] = {
      {"(and p q)", NORVI_NOT_TERM},
      {"(= p q)", NORVI_EQ_TERM},
      {"(exists ((n Int)) (> n i))", NORVI_NOT_TERM},
      {"(<= x 1)", NORVI_ARITH_GE_ATOM},
      {"(/ 1 0)", NORVI_RDIV},
      {"(div 1 0)", NORVI_IDIV},
      {"(mod 1 0)", NORVI_IMOD},
      {"(bvmul u (bvadd u v))", NORVI_POWER_PRODUCT},
      {"(bvshl u 0x03)", NORVI_BV_ARRAY},
      {"(= u v)", NORVI_EQ_TERM},
  };
  for (const auto& [text, kind] : cases)
    EXPECT_EQ(norvi_term_constructor(parse(text)), kind) << text;
}

TEST_F(Terms, IntIsASubtypeOfRealExceptInADomain) {
  const auto is_subtype = [](const char* a, const char* b) {
    return norvi_test_subtype(norvi_parse_type(a), norvi_parse_type(b));
  };
  // Tuple components and a function's range may widen from Int to Real, while the function's
  // domain must match exactly, as the (Fun Int Bool) case shows.
  EXPECT_EQ(is_subtype("(Tuple Int (Fun Bool Int))", "(Tuple Real (Fun Bool Real))"), 1);
  EXPECT_EQ(is_subtype("Real", "Int"), 0);
  EXPECT_EQ(is_subtype("(Fun Int Bool)", "(Fun Real Bool)"), 0);
  // The branches have types (Int, Real) and (Real, Int). Neither contains the other, so the type
  // of the whole is the smallest that covers both.
  EXPECT_EQ(norvi_type_of_term(parse("(ite p (tuple i x) (tuple x j))")),
            norvi_tuple_type2(real, real));
  // The type is that of the normal form: x cancels out, which leaves the integer i.
  EXPECT_EQ(norvi_type_of_term(parse("(- (+ i x) x)")), integer);
}

TEST_F(Terms, ConstantsKeepTheirSignsAtTheLimits) {
  // The 64-bit row reduces by 5, since 18446744073709551615 / 5 is 3689348814741910323. Leading
  // zeros do not mean octal: +010/4 is 10/4, or 5/2. Signed values extend their sign past 32 bits,
  // unsigned ones are padded with zeros, and excess high bits are dropped: 13 is 1101, of which 3
  // bits keep 101.
  const std::pair<term_t, const char*> cases[] = {
      {norvi_int64(INT64_MIN), "-9223372036854775808"},
      {norvi_rational32(INT32_MIN, UINT32_MAX), "-2147483648/4294967295"},
      {norvi_rational64(-5, UINT64_MAX), "-1/3689348814741910323"},
      {norvi_parse_float("-012.50e-3"), "-1/80"},
      {norvi_parse_rational("+010/4"), "5/2"},
      {norvi_bvconst_int32(68, -2), "0xffffffffffffffffe"},
      {norvi_bvconst_uint32(36, UINT32_MAX), "0x0ffffffff"},
      {norvi_bvconst_uint64(68, UINT64_MAX), "0x0ffffffffffffffff"},
      {norvi_bvconst_int64(3, 13), "0b101"},
  };
  for (const auto& [t, text] : cases) EXPECT_EQ(show(t), show(parse(text)));
}

TEST_F(Terms, SubstitutionIsSimultaneousAndTheLastReplacementHolds) {
  // i is listed twice, and its later replacement j wins over zero. Both replacements apply to the
  // original term, so i - 2j becomes j - 2i; done one after the other, i to j and then j to i
  // would give -i.
  const term_t from[] = {i, j, i}, to[] = {norvi_zero(), i, j};
  term_t terms[] = {parse("(- i (* 2 j))"), p};
  // The array is overwritten in place, so the results are read from it afterwards.
  ASSERT_EQ(norvi_subst_term_array(3, from, to, 2, terms), 0);
  EXPECT_EQ(terms[0], parse("(- j (* 2 i))"));
  EXPECT_EQ(terms[1], p);
}

TEST_F(Terms, SubstitutionNeitherCapturesNorTouchesBoundVariables) {
  // Naming the free variable lets the parsed texts below refer to it as n wherever no binder of
  // their own hides it.
  const term_t n = named("n", norvi_new_variable(integer)), seven = norvi_int32(7);
  // The first n is the free variable, the second belongs to the forall. Only the first may become
  // 7, after which no free variable is left and the term counts as ground.
  const term_t shadowing = parse("(and (> n i) (forall ((n Int)) (> n i)))");
  EXPECT_EQ(norvi_term_is_ground(shadowing), 0);
  const term_t closed = norvi_subst_term(1, &n, &seven, shadowing);
  EXPECT_EQ(closed, parse("(and (> 7 i) (forall ((n Int)) (> n i)))"));
  EXPECT_EQ(norvi_term_is_ground(closed), 1);

  // The replacement for i is itself called n. If the binder captured it, the body would turn into
  // n - n and the application into 0 rather than j - n.
  const term_t minus_n = norvi_subst_term(1, &i, &n, parse("(lambda ((n Int)) (- n i))"));
  EXPECT_EQ(norvi_application1(minus_n, j), parse("(- j n)"));
  // The same danger arises in beta reduction: putting the free n for m under the inner binder must
  // keep the two apart, so that applying the result to j gives n - j.
  const term_t curried = parse("(lambda ((m Int)) (lambda ((n Int)) (- m n)))");
  EXPECT_EQ(norvi_application1(norvi_application1(curried, n), j), parse("(- n j)"));
}

TEST_F(Terms, RenamedQuantifiersShareAHandle) {
  // Variables are matched by their position in the binder, not by name: both texts say first + 2 *
  // second > i. The terms that must differ change the free unknown, the type of a variable or the
  // number of variables.
  const term_t original = parse("(forall ((m Int) (n Int)) (> (+ m n n) i))");
  EXPECT_EQ(original, parse("(forall ((a Int) (b Int)) (> (+ b a b) i))"));
  for (const char* other :
       {"(forall ((a Int) (b Int)) (> (+ a b b) j))", "(forall ((a Int) (b Real)) (> (+ a b b) i))",
        "(forall ((a Int)) (> (+ a a a) i))"})
    EXPECT_NE(original, parse(other)) << other;
}

TEST_F(Terms, AnEquationRemovesTheIntegerItDetermines) {
  const term_t n = named("n", norvi_new_variable(integer));
  // Each body fixes n by an equation. With a coefficient other than 1 or -1 the elimination must
  // also keep divisibility: -3n = i + j has no solution at i = 1, j = 0.
  for (const char* text : {"(and (= n (+ i 1)) (> n j))", "(and (= (* -3 n) (+ i j)) (> n 0))",
                           "(and (and (= (* 2 n) i) (> n j)) (= (* 3 n) j))"}) {
    const term_t body = parse(text), some = norvi_exists(1, &n, body);
    // One counter walks the 169 points with i and j from -6 to 6; value 100, for example, gives i
    // = 7 - 6 = 1 and j = 9 - 6 = 3.
    for (int values = 0; values < 13 * 13; ++values) {
      const term_t unknowns[] = {i, j};
      const term_t numbers[] = {norvi_int32(values / 13 - 6), norvi_int32(values % 13 - 6)};
      model_t* const point = norvi_model_from_map(2, unknowns, numbers);
      int expected = 0;
      // Trying n from -8 to 8 is exhaustive here: i + 1 lies within -5 to 7, and the other
      // equations keep n within -4 to 4.
      for (int k = -8; k <= 8; ++k) {
        const term_t value = norvi_int32(k);
        expected |= norvi_formula_true_in_model(point, norvi_subst_term(1, &n, &value, body));
      }
      ASSERT_EQ(norvi_formula_true_in_model(point, some), expected) << text << " at " << values;
    }
  }
  // These do not determine an integer n: x may be a fraction, n occurs on both sides, or the
  // equation is only one branch of a disjunction. The quantifier must therefore remain. It is
  // built as a forall over the negation so that the kind can be read directly, without the NOT
  // around an exists.
  for (const char* open : {"(= n x)", "(= n (* n n i))", "(= n (f n))", "(or (= n i) (> n j))"})
    EXPECT_EQ(norvi_term_constructor(norvi_forall(1, &n, norvi_not(parse(open)))),
              NORVI_FORALL_TERM)
        << open;
}

}  // namespace
