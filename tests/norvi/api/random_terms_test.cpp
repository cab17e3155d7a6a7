// The guard on the normal forms: whatever a term is simplified to, it keeps its meaning, and it is
// a fixed point of its constructor and of printing and parsing.
#include "reference/random_terms.hpp"

#include <map>
#include <set>

#include "library.hpp"

namespace reference {
namespace {

constexpr int kDepth = 4;
constexpr int kEnvironments = 6;

// Takes the sum apart into coefficient and monomial pairs and adds the products again in a single
// call.
term_t rebuilt_sum(term_t t) {
  Handles summands(norvi_term_num_children(t));
  for (size_t i = 0; i < summands.size(); ++i) {
    term_t monomial;
    Q coefficient;
    norvi_sum_component(t, i, coefficient.get_mpq_t(), &monomial);
    summands[i] = norvi_mpq(coefficient.get_mpq_t());
    // The constant summand comes without a monomial, so its coefficient stands alone: in 2x + 3,
    // the 3 arrives with NULL_TERM.
    if (monomial != NULL_TERM) summands[i] = norvi_mul(summands[i], monomial);
  }
  return norvi_sum(summands.size(), summands.data());
}

// One summand at a time, where the parser adds them all at once.
term_t rebuilt_bvsum(term_t t) {
  // The coefficient is passed as one int per bit, so the buffer must be as long as the word is
  // wide.
  std::vector<int32_t> bits(norvi_term_bitsize(t));
  term_t sum = norvi_bvconst_zero(bits.size()), monomial;
  for (int i = 0; i < norvi_term_num_children(t); ++i) {
    norvi_bvsum_component(t, i, bits.data(), &monomial);
    const term_t coefficient = norvi_bvconst_from_array(bits.size(), bits.data());
    sum =
        norvi_bvadd(sum, monomial == NULL_TERM ? coefficient : norvi_bvmul(coefficient, monomial));
  }
  return sum;
}

term_t rebuilt_product(term_t t) {
  const bool is_word = norvi_term_is_bitvector(t);
  Handles powers(norvi_term_num_children(t));
  for (size_t i = 0; i < powers.size(); ++i) {
    uint32_t exponent;
    // The slot first receives the base and is then overwritten with the base raised to its
    // exponent.
    norvi_product_component(t, i, &powers[i], &exponent);
    powers[i] = (is_word ? norvi_bvpower : norvi_power)(powers[i], exponent);
  }
  return (is_word ? norvi_bvproduct : norvi_product)(powers.size(), powers.data());
}

// Expects the children in the order norvi_term_child gives them. A kind found in neither the
// switch nor the map for its arity makes at() throw, so a new constructor fails the test instead
// of being passed over.
term_t rebuilt_composite(term_constructor_t kind, const Handles& c) {
  static const std::map<term_constructor_t, term_t (*)(term_t)> unary = {
      {NORVI_NOT_TERM, norvi_not},
      {NORVI_ABS, norvi_abs},
      {NORVI_CEIL, norvi_ceil},
      {NORVI_FLOOR, norvi_floor},
      {NORVI_IS_INT_ATOM, norvi_is_int_atom}};
  static const std::map<term_constructor_t, term_t (*)(term_t, term_t)> binary = {
      {NORVI_EQ_TERM, norvi_eq},
      {NORVI_BV_DIV, norvi_bvdiv},
      {NORVI_BV_REM, norvi_bvrem},
      {NORVI_BV_SDIV, norvi_bvsdiv},
      {NORVI_BV_SREM, norvi_bvsrem},
      {NORVI_BV_SMOD, norvi_bvsmod},
      {NORVI_BV_SHL, norvi_bvshl},
      {NORVI_BV_LSHR, norvi_bvlshr},
      {NORVI_BV_ASHR, norvi_bvashr},
      {NORVI_BV_GE_ATOM, norvi_bvge_atom},
      {NORVI_BV_SGE_ATOM, norvi_bvsge_atom},
      {NORVI_ARITH_GE_ATOM, norvi_arith_geq_atom},
      {NORVI_RDIV, norvi_division},
      {NORVI_IDIV, norvi_idiv},
      {NORVI_IMOD, norvi_imod},
      {NORVI_DIVIDES_ATOM, norvi_divides_atom}};
  const uint32_t n = c.size();
  switch (kind) {
    case NORVI_ITE_TERM: return norvi_ite(c[0], c[1], c[2]);
    case NORVI_APP_TERM: return norvi_application(c[0], n - 1, &c[1]);
    // The function comes first and the new value last, with n - 2 arguments between them.
    case NORVI_UPDATE_TERM: return norvi_update(c[0], n - 2, &c[1], c.back());
    // Bound variables come first and the body last, here and for lambda.
    case NORVI_FORALL_TERM: return norvi_forall(n - 1, c.data(), c.back());
    case NORVI_LAMBDA_TERM: return norvi_lambda(n - 1, c.data(), c.back());
    case NORVI_TUPLE_TERM: return norvi_tuple(n, c.data());
    case NORVI_DISTINCT_TERM: return norvi_distinct(n, c.data());
    case NORVI_OR_TERM: return norvi_or(n, c.data());
    case NORVI_XOR_TERM: return norvi_xor(n, c.data());
    case NORVI_BV_ARRAY: return norvi_bvarray(n, c.data());
    default: return n == 1 ? unary.at(kind)(c[0]) : binary.at(kind)(c[0], c[1]);
  }
}

// Makes the term again from its immediate parts through the public constructors; a normal term
// must come back as the same handle. Sums and products are handled before the general case because
// their parts are read as components, not as plain children.
term_t rebuilt(term_t t) {
  if (norvi_term_is_atomic(t)) return t;
  if (norvi_term_is_sum(t)) return rebuilt_sum(t);
  if (norvi_term_is_bvsum(t)) return rebuilt_bvsum(t);
  if (norvi_term_is_product(t)) return rebuilt_product(t);
  const term_constructor_t kind = norvi_term_constructor(t);
  // The two constructors take their arguments in opposite orders: select wants the index first,
  // bitextract the word.
  if (kind == NORVI_SELECT_TERM) return norvi_select(norvi_proj_index(t), norvi_proj_arg(t));
  if (kind == NORVI_BIT_TERM) return norvi_bitextract(norvi_proj_arg(t), norvi_proj_index(t));
  Handles children(norvi_term_num_children(t));
  for (size_t i = 0; i < children.size(); ++i) children[i] = norvi_term_child(t, i);
  return rebuilt_composite(kind, children);
}

// Evaluates every sample twice under the same assignment, once by the library in a model and once
// by the reference meaning. A failed assertion leaves only this function, so the caller has to
// look for failures itself.
void check_meanings(RandomTerms& random) {
  for (int i = 0; i < kEnvironments; ++i) {
    const Environment environment = random.environment();
    model_t* model = random.model_of(environment);
    // Operands come first, so the first failure is the innermost.
    for (const Sample& sample : random.samples())
      ASSERT_EQ(random.value_in(model, sample), sample.meaning(environment))
          << show(sample.term) << "\n"
          << take(norvi_model_to_string(model, 80, 100, 0));
  }
}

void check_fixed_points(const RandomTerms& random) {
  std::set<term_t> roots(random.binders().begin(), random.binders().end());
  for (const Sample& sample : random.samples()) {
    // A subtype is enough, because simplification can narrow a type: a real expression may reduce
    // to an integer constant.
    ASSERT_EQ(norvi_test_subtype(norvi_type_of_term(sample.term), random.type_of(sample.sort)), 1)
        << show(sample.term);
    roots.insert(sample.term);
  }
  // Equal handles are demanded, not just equal meaning. The width of 60 differs from the default
  // of 80, so the line breaks must not matter to the parser.
  for (term_t t : roots) ASSERT_EQ(parse(show(t, 60)), t) << show(t);
  // With no collection, the handles are dense: this reaches the terms made on the way too. Among
  // those are quantifiers that gave way to an earlier one with other variables.
  for (term_t t = 1; t <= *roots.rbegin(); ++t) {
    const term_constructor_t kind = norvi_term_constructor(t);
    // Handles that are not terms are skipped. A quantifier is checked only if it or its negation
    // is a root, since one that gave way to an earlier equal would be rebuilt as that other term.
    if (kind == NORVI_CONSTRUCTOR_ERROR ||
        (kind == NORVI_FORALL_TERM && !roots.contains(t) && !roots.contains(norvi_not(t))))
      continue;
    ASSERT_EQ(rebuilt(t), t) << show(t) << "\nbecame\n" << show(rebuilt(t));
  }
}

struct Theme {
  const char* name;
  Sort sort;
  unsigned rounds;

  // PrintToStringParamName builds the test name from this output, so each name must be unique and
  // contain only letters and digits.
  friend void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }
};

struct RandomTermsTest : FreshLibrary, testing::WithParamInterface<Theme> {};

// With --gtest_shuffle --gtest_repeat=N, each repetition draws other terms.
TEST_P(RandomTermsTest, KeepTheirMeaningAndAreNormal) {
  const auto& [name, sort, rounds] = GetParam();
  // Consecutive random seeds give adjoining blocks that do not overlap: with 300 rounds, seed 7
  // covers 2100 to 2399. Without shuffling the seeds start at 0, so every run draws the same
  // terms.
  const unsigned first =
      GTEST_FLAG_GET(shuffle) ? rounds * testing::UnitTest::GetInstance()->random_seed() : 0;
  // Stops after the first failing seed, which the trace names.
  for (unsigned seed = first; seed < first + rounds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Starts the handles afresh, because the fixed-point check walks every handle from 1 and
    // relies on there being no gaps or leftovers from the previous seed.
    norvi_reset();
    RandomTerms random(seed, sort);
    // Four depths with three roots each make twelve terms per seed: one of the theme's sort and
    // two formulas at each depth.
    for (int depth = 1; depth <= kDepth; ++depth)
      for (Sort root : {sort, Sort{Sort::Bool}, Sort{Sort::Bool}}) random.make(root, depth);
    check_meanings(random);
    check_fixed_points(random);
  }
}

// The widths include 64 and, just beyond one machine word, 67. The wide themes run fewer rounds.
const Theme kThemes[] = {
    {"Bool", {Sort::Bool}, 300},       {"Int", {Sort::Int}, 400},
    {"Real", {Sort::Real}, 400},       {"Width1", {Sort::Word, 1}, 300},
    {"Width2", {Sort::Word, 2}, 400},  {"Width3", {Sort::Word, 3}, 400},
    {"Width4", {Sort::Word, 4}, 400},  {"Width32", {Sort::Word, 32}, 50},
    {"Width64", {Sort::Word, 64}, 30}, {"Width67", {Sort::Word, 67}, 50},
    {"Scalars", {Sort::Colour}, 50},   {"Opaque", {Sort::Opaque}, 50},
    {"Tuples", {Sort::Pair}, 100},     {"Functions", {Sort::Table}, 100},
};

// The empty first argument leaves the suite name without a prefix.
INSTANTIATE_TEST_SUITE_P(, RandomTermsTest, testing::ValuesIn(kThemes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace reference
