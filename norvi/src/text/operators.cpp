/*
 * Maps the words of the printed form to the functions that build terms and types, and kinds of
 * terms back to words. One table serves both directions: the parser finds a row by its word,
 * checks the operand count against its bounds and calls its builder, while the printer finds a row
 * by its kind. Builders choose whether each operand is read as a term, a type or a natural number,
 * and rely on the count having been checked.
 */
#include "text/operators.hpp"

#include <limits>

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/bv_atoms.hpp"
#include "terms/bv_bits.hpp"
#include "terms/functions.hpp"
#include "terms/general.hpp"

namespace norvi {
namespace {

using In = const Operands&;

constexpr size_t kAny = std::numeric_limits<size_t>::max();

// The term constructor is a template argument, so the lambda captures nothing and converts to the
// plain function pointer that Operator holds.
template <Term (*build)(Term)>
constexpr Operator unary{1, 1, [](In a) -> Meaning { return build(a[0]); }};

template <Term (*build)(Term, Term)>
constexpr Operator binary{2, 2, [](In a) -> Meaning { return build(a[0], a[1]); }};

template <Term (*build)(TermSpan)>
constexpr Operator nary{1, kAny, [](In a) -> Meaning { return build(a.terms()); }};

template <Term (*build)(Term, uint32_t)>
constexpr Operator indexed{2, 2, [](In a) -> Meaning { return build(a[0], a.natural(1)); }};

template <Kind kind>
constexpr Operator bv_binary{2, 2, [](In a) -> Meaning { return mk_bv_binary(kind, a[0], a[1]); }};

// Positions in the text count from 1, those of mk_select from 0; the printer adds the 1 back.
Term select_from_one(Term tuple, uint32_t index) { return mk_select(tuple, index - 1); }

Meaning minus(In a) { return a.size() == 1 ? mk_neg(a[0]) : mk_sub(a[0], a[1]); }
Meaning ite(In a) { return mk_ite(a[0], a[1], a[2]); }
Meaning scalar(In a) { return mk_scalar(a.type(0), a.natural(1)); }
Meaning bit_vector_of(In a) { return bv_type(a.natural(0)); }
Meaning tuple_of(In a) { return tuple_type(a.types()); }

Meaning update(In a) {
  const Terms all = a.terms();
  // The last operand is the new value and those in the middle are the arguments: (update f 1 2 9)
  // passes 1 and 2. The lower bound of 3 in the table leaves at least one argument.
  return mk_update(all.front(), TermSpan(all).subspan(1, all.size() - 2), all.back());
}

Meaning function_of(In a) {
  const std::vector<Type> all = a.types();
  // The last type is the result, so (Fun Int Int Bool) takes two integers and gives a Boolean.
  return function_type(std::span(all).first(all.size() - 1), all.back());
}

struct Row {
  std::string_view word;
  Operator builds;
  // The default is for a word that operator_word does not serve: it is only read, like =>, or the
  // printer writes it itself, like + and <.
  Kind prints = NORVI_CONSTRUCTOR_ERROR;
};

// Lookups take the first match, so a word must stand in one row only, and so must a kind given in
// the third column.
constexpr Row kRows[] = {
    {"BitVec", {1, 1, bit_vector_of}},
    {"Tuple", {1, kAny, tuple_of}},
    {"Fun", {2, kAny, function_of}},

    {"const", {2, 2, scalar}},
    {"ite", {3, 3, ite}, NORVI_ITE_TERM},
    {"=", binary<mk_eq>, NORVI_EQ_TERM},
    {"distinct", nary<mk_distinct>, NORVI_DISTINCT_TERM},
    {"tuple", nary<mk_tuple>, NORVI_TUPLE_TERM},
    {"select", indexed<select_from_one>},
    {"update", {3, kAny, update}, NORVI_UPDATE_TERM},

    {"not", unary<mk_not>},
    {"or", nary<mk_or>, NORVI_OR_TERM},
    {"and", nary<mk_and>},
    {"xor", nary<mk_xor>, NORVI_XOR_TERM},
    {"=>", binary<mk_implies>},

    {"+", nary<mk_sum>},
    {"-", {1, 2, minus}},
    {"*", nary<mk_product>},
    {"^", indexed<mk_power>},
    {"/", binary<mk_division>, NORVI_RDIV},
    {"div", binary<mk_idiv>, NORVI_IDIV},
    {"mod", binary<mk_imod>, NORVI_IMOD},
    {"abs", unary<mk_abs>, NORVI_ABS},
    {"floor", unary<mk_floor>, NORVI_FLOOR},
    {"ceil", unary<mk_ceil>, NORVI_CEIL},
    {"is-int", unary<mk_is_int>, NORVI_IS_INT_ATOM},
    {"divides", binary<mk_divides>, NORVI_DIVIDES_ATOM},
    {">=", binary<mk_geq>, NORVI_ARITH_GE_ATOM},
    {">", binary<mk_gt>},
    {"<=", binary<mk_leq>},
    {"<", binary<mk_lt>},

    {"bool-to-bv", nary<mk_bvarray>, NORVI_BV_ARRAY},
    {"bit", indexed<mk_bit>},
    {"bvadd", nary<mk_bvsum>},
    {"bvmul", nary<mk_bvproduct>},
    {"bvpow", indexed<mk_bvpower>},
    {"bvudiv", bv_binary<NORVI_BV_DIV>, NORVI_BV_DIV},
    {"bvurem", bv_binary<NORVI_BV_REM>, NORVI_BV_REM},
    {"bvsdiv", bv_binary<NORVI_BV_SDIV>, NORVI_BV_SDIV},
    {"bvsrem", bv_binary<NORVI_BV_SREM>, NORVI_BV_SREM},
    {"bvsmod", bv_binary<NORVI_BV_SMOD>, NORVI_BV_SMOD},
    {"bvshl", bv_binary<NORVI_BV_SHL>, NORVI_BV_SHL},
    {"bvlshr", bv_binary<NORVI_BV_LSHR>, NORVI_BV_LSHR},
    {"bvashr", bv_binary<NORVI_BV_ASHR>, NORVI_BV_ASHR},
    {"bvuge", binary<mk_bvge>, NORVI_BV_GE_ATOM},
    {"bvsge", binary<mk_bvsge>, NORVI_BV_SGE_ATOM},
};

}  // namespace

uint32_t Operands::natural(size_t i) const {
  const Term t = term(i);
  if (!t.is_constant() || !t.type().is_int()) throw Failure{.code = INTEGER_REQUIRED};
  if (t.number() < 0) throw Failure{.code = NONNEG_INT_REQUIRED};
  // get_ui may return a wider type, which the return would cut: without this test 4294967296 could
  // read as 0.
  if (!t.number().get_num().fits_uint_p()) throw Failure{.code = INTEGER_OVERFLOW};
  return t.number().get_num().get_ui();
}

Terms Operands::terms() const {
  Terms all;
  for (size_t i = 0; i < size(); ++i) all.push_back(term(i));
  return all;
}

std::vector<Type> Operands::types() const {
  std::vector<Type> all;
  for (size_t i = 0; i < size(); ++i) all.push_back(type(i));
  return all;
}

const Operator* find_operator(std::string_view word) {
  for (const Row& row : kRows)
    if (row.word == word) return &row.builds;
  return nullptr;
}

Binder find_binder(std::string_view word) {
  if (word == "forall") return mk_forall;
  if (word == "exists") return mk_exists;
  return word == "lambda" ? mk_lambda : nullptr;
}

bool is_keyword(std::string_view word) {
  // let has no row, since the parser handles it itself.
  return word == kLet || find_operator(word) || find_binder(word);
}

std::string_view operator_word(Kind kind) {
  for (const Row& row : kRows)
    if (row.prints == kind) return row.word;
  return {};
}

}  // namespace norvi
