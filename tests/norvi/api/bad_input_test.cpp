// Bad input gives the failure value and the fitting report, and the library goes on working.
#include <climits>
#include <random>

#include "library.hpp"
#include "reference/operations.hpp"

namespace {

using namespace reference;

// After each test a sum is built and printed once more, so a failure that left the library in a
// bad state shows up in the test that caused it.
struct BadInput : Library {
  void TearDown() override { EXPECT_EQ(show(parse("(+ i i)")), "(* 2 i)"); }

  /// Puts `bad` in each position of each operation in turn.
  static void expect_refused(const Operations& table, term_t good, term_t bad, error_code_t code,
                             size_t least_arity = 1) {
    // An arity of 0 in the table marks an operation that takes any number of operands, and it is
    // tried with three. Operations below least_arity are skipped by the loop's condition.
    for (const Operation& operation : table) {
      const size_t arity = operation.arity ? operation.arity : 3;
      for (size_t position = 0; position < arity && arity >= least_arity; ++position) {
        // The row number comes from the address of the entry, so the loop must go by reference and
        // not over copies.
        SCOPED_TRACE(testing::Message()
                     << "row " << &operation - table.data() << ", operand " << position);
        // The operands are made afresh for each position, so exactly one of them is bad.
        Handles operands(arity, good);
        operands[position] = bad;
        EXPECT_FAILS(operation.build(operands, 0), NULL_TERM, code);
      }
    }
  }
};

TEST_F(BadInput, EveryOperandIsChecked) {
  // A row pairs a table with an operand it accepts, one of the wrong type, and the code expected
  // for that. Zero serves as a good operand for the same reason as true and false: a product with
  // it is known without the other factors.
  const struct {
    const Operations& table;
    term_t good, ill_typed;
    error_code_t code;
  } families[] = {
      {connectives, p, i, TYPE_MISMATCH},
      // A constant must not decide the result before the other operands are looked at.
      {connectives, norvi_true(), u, TYPE_MISMATCH},
      {connectives, norvi_false(), u, TYPE_MISMATCH},
      {ring_operations, i, p, ARITHTERM_REQUIRED},
      {ring_operations, norvi_zero(), u, ARITHTERM_REQUIRED},
      {real_operations, x, f, ARITHTERM_REQUIRED},
      {roundings, x, u, ARITHTERM_REQUIRED},
      {arithmetic_atoms, i, u, ARITHTERM_REQUIRED},
      {word_operations, u, i, BITVECTOR_REQUIRED},
      {word_operations, norvi_bvconst_zero(8), p, BITVECTOR_REQUIRED},
      {word_reductions, u, p, BITVECTOR_REQUIRED},
      {word_atoms, u, x, BITVECTOR_REQUIRED},
  };
  for (const auto& [table, good, ill_typed, code] : families) {
    // A real term of the wrong type gets the code of its family. A number that stands for no term
    // must get INVALID_TERM instead, whatever the family.
    expect_refused(table, good, ill_typed, code);
    // The last is the negation of a number.
    for (term_t invalid : {NULL_TERM, 0, 1, INT_MIN, INT_MAX, 1 << 20, i ^ 1})
      expect_refused(table, good, invalid, INVALID_TERM);
  }
  // The good operand u has 8 bits and the bad one 9. A single operand has no other width to
  // disagree with, so this needs an arity of at least two.
  for (const Operations* table : {&word_operations, &word_reductions, &word_atoms})
    expect_refused(*table, u, norvi_bvconst_zero(9), INCOMPATIBLE_BVSIZES, 2);
}

TEST_F(BadInput, TypesAndWidths) {
  // The failure value follows the return type: a null handle for types and terms, -1 for a yes or
  // no answer, and a null pointer for text.
  for (type_t invalid : {NULL_TYPE, INT_MIN, 1000}) {
    EXPECT_FAILS(norvi_new_variable(invalid), NULL_TERM, INVALID_TYPE);
    EXPECT_FAILS(norvi_tuple_type2(integer, invalid), NULL_TYPE, INVALID_TYPE);
    EXPECT_FAILS(norvi_function_type1(integer, invalid), NULL_TYPE, INVALID_TYPE);
    EXPECT_FAILS(norvi_type_is_bool(invalid), -1, INVALID_TYPE);
    EXPECT_FAILS(norvi_type_to_string(invalid, 80, 1, 0), nullptr, INVALID_TYPE);
  }
  EXPECT_FAILS(norvi_bv_type(0), NULL_TYPE, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_new_scalar_type(0), NULL_TYPE, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_tuple_type(0, nullptr), NULL_TYPE, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_bvconst_one(0), NULL_TERM, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_bvrepeat(u, 0), NULL_TERM, POS_INT_REQUIRED);
  // A count of zero is refused before the array matters. With a count of 2 the null pointer itself
  // is the error, as NullAndDanglingPointers shows.
  EXPECT_FAILS(norvi_bvconcat(0, nullptr), NULL_TERM, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_bvand(0, nullptr), NULL_TERM, POS_INT_REQUIRED);
  EXPECT_FAILS(norvi_bv_type(NORVI_MAX_BVSIZE + 1), NULL_TYPE, MAX_BVSIZE_EXCEEDED);
  EXPECT_FAILS(norvi_bvconst_minus_one(UINT32_MAX), NULL_TERM, MAX_BVSIZE_EXCEEDED);
  // These widths come to little or nothing in 32 bits.
  EXPECT_FAILS(norvi_zero_extend(u, UINT32_MAX), NULL_TERM, MAX_BVSIZE_EXCEEDED);
  // Here 8 bits times 2^29 + 1 is 2^32 + 8, which would wrap to a harmless 8. The extension above
  // it would wrap to 7.
  EXPECT_FAILS(norvi_bvrepeat(u, (1u << 29) + 1), NULL_TERM, MAX_BVSIZE_EXCEEDED);
  EXPECT_FAILS(norvi_bvtype_size(integer), 0u, BVTYPE_REQUIRED);
  EXPECT_FAILS(norvi_term_bitsize(i), 0u, BITVECTOR_REQUIRED);
}

TEST_F(BadInput, IndicesAndExponents) {
  const term_t pair = norvi_pair(i, p), sum = parse("(+ i j 1)");
  // Tuple components count from 1, so 0 and 3 are the nearest indices outside a pair.
  EXPECT_FAILS(norvi_select(0, pair), NULL_TERM, INVALID_TUPLE_INDEX);
  EXPECT_FAILS(norvi_tuple_update(pair, 3, i), NULL_TERM, INVALID_TUPLE_INDEX);
  // Constants of a scalar type count from 0, so 3 is one past the end of a type with three values.
  // An uninterpreted type has no upper end, but a negative index is still refused.
  EXPECT_FAILS(norvi_constant(norvi_new_scalar_type(3), 3), NULL_TERM, INVALID_CONSTANT_INDEX);
  EXPECT_FAILS(norvi_constant(norvi_new_uninterpreted_type(), -1), NULL_TERM,
               INVALID_CONSTANT_INDEX);
  EXPECT_FAILS(norvi_bitextract(u, 8), NULL_TERM, INVALID_BITEXTRACT);
  // The low bit comes before the high one in the arguments: 3 to 2 is the wrong way round, and 8
  // is one past the top bit of u.
  EXPECT_FAILS(norvi_bvextract(u, 3, 2), NULL_TERM, INVALID_BVEXTRACT);
  EXPECT_FAILS(norvi_bvextract(u, 0, 8), NULL_TERM, INVALID_BVEXTRACT);
  EXPECT_FAILS(norvi_shift_left0(u, 9), NULL_TERM, INVALID_BITSHIFT);
  EXPECT_FAILS(norvi_term_child(pair, 2), NULL_TERM, INVALID_TERM_OP);
  EXPECT_FAILS(norvi_term_child(pair, -1), NULL_TERM, INVALID_TERM_OP);
  // A sum is taken apart through its components and not its children, so even child 0 is refused.
  // The three components of i + j + 1 are numbered 0 to 2.
  EXPECT_FAILS(norvi_term_child(sum, 0), NULL_TERM, INVALID_TERM_OP);
  EXPECT_FAILS(norvi_type_child(byte, 0), NULL_TYPE, INVALID_TYPE_OP);
  Q coefficient;
  term_t monomial;
  EXPECT_FAILS(norvi_sum_component(sum, 3, coefficient.get_mpq_t(), &monomial), -1,
               INVALID_TERM_OP);
  EXPECT_FAILS(norvi_power(i, UINT32_MAX), NULL_TERM, DEGREE_OVERFLOW);
  // A constant base is refused as well, so the library doesn't set out to compute 3 to the power
  // 4294967295.
  EXPECT_FAILS(norvi_power(norvi_int32(3), UINT32_MAX), NULL_TERM, DEGREE_OVERFLOW);
  // The power is at the highest degree allowed, and squaring doubles it. The report must come from
  // the square, since the inner call is valid.
  EXPECT_FAILS(norvi_bvsquare(norvi_bvpower(u, NORVI_MAX_DEGREE)), NULL_TERM, DEGREE_OVERFLOW);
  EXPECT_FAILS(norvi_rational32(1, 0), NULL_TERM, DIVISION_BY_ZERO);
}

TEST_F(BadInput, GeneralTerms) {
  const term_t n = norvi_new_variable(integer), twice[] = {n, n};
  EXPECT_FAILS(norvi_ite(i, p, q), NULL_TERM, TYPE_MISMATCH);
  // The condition is constant and would select i, yet the types of both branches must still agree.
  EXPECT_FAILS(norvi_ite(norvi_true(), i, u), NULL_TERM, INCOMPATIBLE_TYPES);
  EXPECT_FAILS(norvi_application1(i, i), NULL_TERM, FUNCTION_REQUIRED);
  EXPECT_FAILS(norvi_application2(f, i, i), NULL_TERM, WRONG_NUMBER_OF_ARGUMENTS);
  EXPECT_FAILS(norvi_update1(f, i, x), NULL_TERM, TYPE_MISMATCH);
  EXPECT_FAILS(norvi_select(1, i), NULL_TERM, TUPLE_REQUIRED);
  EXPECT_FAILS(norvi_constant(integer, 0), NULL_TERM, SCALAR_OR_UTYPE_REQUIRED);
  EXPECT_FAILS(norvi_divides_atom(i, j), NULL_TERM, ARITHCONSTANT_REQUIRED);
  // A quantifier binds variables made by norvi_new_variable, like n, and i is not one of them.
  EXPECT_FAILS(norvi_forall(1, &i, p), NULL_TERM, VARIABLE_REQUIRED);
  EXPECT_FAILS(norvi_lambda(2, twice, p), NULL_TERM, DUPLICATE_VARIABLE);
  EXPECT_FAILS(norvi_exists(1, &n, n), NULL_TERM, TYPE_MISMATCH);
  // A substitution may replace i, unlike a quantifier, so the complaint is about the type of x. A
  // compound term such as the negation of p can't be replaced.
  EXPECT_FAILS(norvi_subst_term(1, &i, &x, p), NULL_TERM, TYPE_MISMATCH);
  const term_t not_p = norvi_not(p);
  EXPECT_FAILS(norvi_subst_term(1, &not_p, &q, p), NULL_TERM, VARIABLE_REQUIRED);
}

TEST_F(BadInput, TheReportNamesTheCulpritsUntilItIsCleared) {
  // The second call succeeds and must leave the report of the first untouched.
  norvi_eq(p, u);
  norvi_eq(p, q);
  const error_report_t& report = *norvi_error_report();
  EXPECT_EQ(std::tuple(report.code, report.term1, report.type1, report.term2, report.type2),
            std::tuple(INCOMPATIBLE_TYPES, p, boolean, u, byte));
  // The report is held by reference, so it shows the new failure at once. A field that this
  // failure doesn't use must be reset, or term2 would still name u from the comparison.
  norvi_shift_right1(u, 77);
  EXPECT_EQ(std::tuple(report.badval, report.term2), std::tuple(77, NULL_TERM));
  norvi_clear_error();
  EXPECT_EQ(take(norvi_error_string()), "no error");
}

TEST_F(BadInput, NullAndDanglingPointers) {
  int32_t value;
  EXPECT_FAILS(norvi_or(2, nullptr), NULL_TERM, INTERNAL_EXCEPTION);
  EXPECT_FAILS(norvi_parse_term(nullptr), NULL_TERM, INTERNAL_EXCEPTION);
  EXPECT_FAILS(norvi_mpq(nullptr), NULL_TERM, INTERNAL_EXCEPTION);
  EXPECT_FAILS(norvi_get_bool_value(model, p, nullptr), -1, INTERNAL_EXCEPTION);
  EXPECT_FAILS(norvi_pp_term(nullptr, p, 80, 1, 0), -1, INTERNAL_EXCEPTION);
  // Freeing the model again, or freeing null, must be harmless. The later query with the same
  // pointer has to be recognised as one without a live model and reported.
  norvi_free_model(model);
  norvi_free_model(model);
  norvi_free_model(nullptr);
  EXPECT_FAILS(norvi_get_bool_value(model, p, &value), -1, INTERNAL_EXCEPTION);
}

TEST_F(BadInput, Numerals) {
  for (const char* text : {"", "-", "1/", "/2", "1/-2", "1 2", " 1", "1.5", "+-1"})
    EXPECT_FAILS(norvi_parse_rational(text), NULL_TERM, INVALID_RATIONAL_FORMAT);
  // An exponent of 99999999999 is too long to be read as a number and counts as bad format. The
  // 2000000000 further down can be read but is too large to compute with, so it gets
  // DEGREE_OVERFLOW.
  for (const char* text : {"", ".5", "1.", "1e", "1e+", "1/2", "1e99999999999"})
    EXPECT_FAILS(norvi_parse_float(text), NULL_TERM, INVALID_FLOAT_FORMAT);
  EXPECT_FAILS(norvi_parse_rational("1/0"), NULL_TERM, DIVISION_BY_ZERO);
  EXPECT_FAILS(norvi_parse_float("1e2000000000"), NULL_TERM, DEGREE_OVERFLOW);
  EXPECT_FAILS(norvi_parse_bvbin(""), NULL_TERM, INVALID_BVBIN_FORMAT);
  EXPECT_FAILS(norvi_parse_bvbin("012"), NULL_TERM, INVALID_BVBIN_FORMAT);
  EXPECT_FAILS(norvi_parse_bvhex("-f"), NULL_TERM, INVALID_BVHEX_FORMAT);
}

TEST_F(BadInput, MalformedTextIsReportedWhereItGoesWrong) {
  // Lines and columns count from 1, and text that ends too early is reported one past its last
  // character: (or p has five characters and fails at column 6. A wrong number of arguments is
  // reported at the parenthesis that opens the operation. In the eighth case the r bound by the
  // let is unknown again outside it, at column 21.
  const struct {
    const char* text;
    error_code_t code;
    uint32_t line, column;
  } cases[] = {
      {"", SYNTAX_ERROR, 1, 1},
      {"()", SYNTAX_ERROR, 1, 2},
      {"(or p", SYNTAX_ERROR, 1, 6},
      {"p q", SYNTAX_ERROR, 1, 3},
      {"(BitVec 8)", SYNTAX_ERROR, 1, 1},
      {"(or p |q)", INVALID_TOKEN, 1, 7},
      {"(or p ; (\n  r)", UNDEFINED_TERM_NAME, 2, 3},
      {"(or (let ((r p)) r) r)", UNDEFINED_TERM_NAME, 1, 21},
      {"(forall ((n Nat)) p)", UNDEFINED_TYPE_NAME, 1, 13},
      {"(forall ((n 3)) p)", TYPE_REQUIRED, 1, 13},
      {"(forall ((1 Int)) p)", SYMBOL_REQUIRED, 1, 11},
      {"(let ((r p)) r r)", WRONG_NUMBER_OF_ARGUMENTS, 1, 1},
      {"(not (ite p q))", WRONG_NUMBER_OF_ARGUMENTS, 1, 6},
      {"(not (+ i p))", ARITHTERM_REQUIRED, 1, 6},
      {"(bit u 4294967296)", INTEGER_OVERFLOW, 1, 1},
      {"(= u 0b12)", INVALID_BVBIN_FORMAT, 1, 6},
      {"(not t!99999)", INVALID_TERM, 1, 6},
  };
  for (const auto& [text, code, line, column] : cases) {
    SCOPED_TRACE(text);
    EXPECT_FAILS(norvi_parse_term(text), NULL_TERM, code);
    EXPECT_EQ(std::pair(norvi_error_report()->line, norvi_error_report()->column),
              std::pair(line, column));
  }
  // This reads the report left by the last case of the table, so it must change if another case is
  // added behind that one.
  EXPECT_EQ(take(norvi_error_string()), "invalid term at line 1, column 6");
}

TEST_F(BadInput, DamagedTextIsReadOrRefused) {
  const std::string whole =
      "(let ((T (Tuple Int Bool)) (g (update f 1 j))) (forall ((w T) (|a b| (BitVec 8))) "
      "(=> (select w 2) (and (bit (bvadd |a b| 0x1f) 3) (< (g (select w 1)) (^ x 2))))))";
  parse(whole);
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string text = whole;
    // The piece and the stretch it replaces have zero to seven characters each, so the damage may
    // be an insertion, a deletion, a replacement or nothing at all.
    const std::string piece = text.substr(random() % text.size(), random() % 8);
    text.replace(random() % text.size(), random() % 8, piece);
    norvi_clear_error();
    const bool is_refused = norvi_parse_term(text.c_str()) == NULL_TERM;
    ASSERT_EQ(is_refused, norvi_error_report()->line == 1) << text;
  }
}

}  // namespace
