// Both translations of bit-vectors against the evaluator on every input, and exported clauses
// against a solver small enough to trust.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "random_formulas.hpp"

namespace solving {
namespace {

// Applies each operation to two terms of equal width. The results mix Booleans and bit-vectors of
// several widths, so a caller should compare them by norvi_eq, which takes either kind, and not
// assume a common type. The unary operations and the shifts by 1 use the first argument only.
Terms every_operation(term_t a, term_t b) {
  Terms results;
  for (auto binary :
       {norvi_bvadd,     norvi_bvsub,     norvi_bvmul,      norvi_bvdiv,     norvi_bvrem,
        norvi_bvsdiv,    norvi_bvsrem,    norvi_bvsmod,     norvi_bvshl,     norvi_bvlshr,
        norvi_bvashr,    norvi_bvand2,    norvi_bvor2,      norvi_bvxor2,    norvi_bvnand,
        norvi_bvnor,     norvi_bvxnor,    norvi_bvconcat2,  norvi_redcomp,   norvi_bveq_atom,
        norvi_bvge_atom, norvi_bvgt_atom, norvi_bvsge_atom, norvi_bvsgt_atom})
    results.push_back(binary(a, b));
  for (auto unary : {norvi_bvneg, norvi_bvnot, norvi_bvsquare, norvi_redand, norvi_redor})
    results.push_back(unary(a));
  for (auto indexed : {norvi_rotate_left, norvi_ashift_right, norvi_sign_extend})
    results.push_back(indexed(a, 1));
  for (uint32_t exponent : {3, 77}) results.push_back(norvi_bvpower(norvi_bvadd(a, b), exponent));
  // The multiplier takes a repeated top wire, an extension's or a constant's, as one row.
  const term_t extended = norvi_sign_extend(a, 2);
  // The four partners cover top bits that repeat b's sign, are zero, are constant ones, or are
  // simply b's own with 01 below. All are two bits wider than b, as the product requires.
  for (term_t other : {norvi_sign_extend(b, 2), norvi_zero_extend(b, 2),
                       norvi_bvconcat2(norvi_bvconst_int32(2, -1), b),
                       norvi_bvconcat2(b, norvi_bvconst_int32(2, 1))})
    results.push_back(norvi_bvmul(extended, other));
  results.push_back(norvi_bvsquare(extended));
  // At width 1 three terms cannot be pairwise distinct, so there the result must be false at each
  // input.
  const Terms three{a, b, norvi_bvmul(a, b)};
  return results + Terms{norvi_distinct(3, three.data()), norvi_ite(norvi_bitextract(b, 0), a, b)};
}

/// At every input, the results must be able to take the evaluator's values and no others.
void expect_agreement(uint32_t width, const Terms& background) {
  const Terms inputs{unknown(norvi_bv_type(width)), unknown(norvi_bv_type(width))};
  Terms operations = every_operation(inputs[0], inputs[1]);
  // The constants are cut to the width: at width 1, -1 and 3 are both 1, and 0 and 2 are both 0.
  // Each one stands on either side, so zero also serves as a divisor and as a shift amount.
  for (int32_t c : {-1, 0, 2, 3}) {
    const term_t constant = norvi_bvconst_int32(width, c);
    operations =
        operations + every_operation(inputs[0], constant) + every_operation(constant, inputs[1]);
  }
  // One context serves all points. The inputs are fixed by assumptions and not by assertions, so
  // nothing carries over as a constraint from one point to the next.
  context_t* ctx = dpllt(background);
  // The low bits of the counter are the first input and the bits above them the second, which
  // gives 256 points at width 4. At width 2, point 6 is binary 0110: the first input is 2, the
  // second 1.
  for (uint32_t point = 0; point < 1u << 2 * width; ++point) {
    const Terms values{norvi_bvconst_uint32(width, point),
                       norvi_bvconst_uint32(width, point >> width)};
    model_t* model = model_of(inputs, values);
    Terms agreements;
    // The model assigns just the two inputs, and the evaluator computes each operation from them.
    // That value is then a constant for the solver to match.
    for (term_t t : operations)
      agreements.push_back(norvi_eq(t, norvi_get_value_as_term(model, t)));
    const term_t all_agree = norvi_and(agreements.size(), agreements.data());
    const Terms held{norvi_eq(inputs[0], values[0]), norvi_eq(inputs[1], values[1])};
    // Both checks are needed. The first alone would pass if a result were left unconstrained; the
    // second alone would pass if the translation contradicted itself and allowed no value at all.
    ASSERT_EQ(check_assuming(ctx, held + Terms{all_agree}), STATUS_SAT) << width << ' ' << point;
    ASSERT_EQ(check_assuming(ctx, held + Terms{norvi_not(all_agree)}), STATUS_UNSAT)
        << width << ' ' << point;
  }
}

using BitBlasting = LibraryTest;

TEST_F(BitBlasting, AgreesWithTheEvaluatorOnEveryInput) {
  for (uint32_t width = 1; width <= 4; ++width) expect_agreement(width, {});
}

TEST_F(BitBlasting, SoDoesTheLoweringBesideArithmetic) {
  // The extra assertion is about a fresh real, so it brings arithmetic into the context without
  // restricting the bit-vectors.
  for (uint32_t width = 1; width <= 3; ++width)
    expect_agreement(width, {norvi_arith_gt0_atom(real())});
}

using Clauses = std::vector<std::vector<int>>;

// Works on its own copy: clauses with the literal are satisfied and dropped, and its negation is
// erased from the rest. With 1 set, {1, 2} and {-1, 3} become just {3}. A clause that loses its
// last literal stays as an empty one, which marks the contradiction.
Clauses assigning(Clauses clauses, int literal) {
  std::erase_if(clauses, [&](const auto& clause) { return std::ranges::count(clause, literal); });
  for (auto& clause : clauses) std::erase(clause, -literal);
  return clauses;
}

// No clauses left means satisfied, and an empty clause, being the shortest, means failure.
// Branching on the shortest clause makes unit clauses cheap, since the opposite choice empties the
// clause at once. Each step removes a variable in both signs, so the recursion ends.
bool is_satisfiable(const Clauses& clauses) {
  if (clauses.empty()) return true;
  const auto shortest = std::ranges::min(clauses, {}, &std::vector<int>::size);
  return !shortest.empty() && (is_satisfiable(assigning(clauses, shortest[0])) ||
                               is_satisfiable(assigning(clauses, -shortest[0])));
}

Clauses read_dimacs(const std::string& path) {
  std::ifstream file(path);
  std::string p, cnf;
  int variables = 0;
  size_t count = 0;
  // The header has to come first, as comment lines are not skipped.
  file >> p >> cnf >> variables >> count;
  EXPECT_EQ(p + cnf, "pcnf");
  // There is one open clause at the back at all times: a 0 closes it and opens the next. The last
  // one is popped at the end; if the final 0 were absent, a real clause would go with it and the
  // count would disagree with the header.
  Clauses clauses(1);
  for (int literal = 0; file >> literal;) {
    EXPECT_LE(std::abs(literal), variables);
    literal ? clauses.back().push_back(literal) : clauses.push_back({});
  }
  clauses.pop_back();
  EXPECT_EQ(clauses.size(), count);
  return clauses;
}

using Dimacs = LibraryTest;

TEST_F(Dimacs, AFileIsSatisfiableExactlyWhenItsFormulasAre) {
  // The process number keeps test processes that run side by side from sharing a file.
  const std::string path = testing::TempDir() + "norvi-" + std::to_string(getpid()) + ".cnf";
  size_t written[2] = {};
  for (unsigned seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(Theory::BitVectors, seed);
    Terms formulas = random.formulas(3, 2);
    // A cycle of comparisons is a contradiction that takes search to find.
    const Terms& x = random.unknowns();
    // For odd seeds this adds x1 < x2, x2 < x3 and x3 < x1, because i % 3 + 1 takes 3 back to 1.
    if (seed % 2)
      for (size_t i = 1; i <= 3; ++i) formulas.push_back(norvi_bvlt_atom(x[i], x[i % 3 + 1]));
    const smt_status_t expected = check(formulas);
    smt_status_t status = STATUS_IDLE;
    const int32_t wrote = norvi_export_formulas_to_dimacs(formulas.data(), formulas.size(),
                                                          path.c_str(), seed % 3 == 0, &status);
    // The export returns 1 if it wrote a file and 0 if it settled the answer itself, which is then
    // in status. An error of -1 matches neither value of exists and ends the test.
    ASSERT_EQ(wrote, std::filesystem::exists(path));
    if (wrote) status = is_satisfiable(read_dimacs(path)) ? STATUS_SAT : STATUS_UNSAT;
    EXPECT_EQ(status, expected);
    written[expected == STATUS_SAT] += wrote;
    // A file left behind would make the existence check fail for a later seed that writes none.
    std::filesystem::remove(path);
  }
  // Without these counts the test could pass with no file ever read. At least one file must come
  // from an unsatisfiable set of formulas and one from a satisfiable set.
  EXPECT_GT(written[false], 0u);
  EXPECT_GT(written[true], 0u);
}

TEST_F(Dimacs, RefusesArithmeticAndAFileThatCannotBeWritten) {
  smt_status_t status = STATUS_IDLE;
  const char* path = "/no/such/directory/out.cnf";
  EXPECT_EQ(norvi_export_formula_to_dimacs(norvi_arith_gt0_atom(real()), path, 0, &status), -1);
  EXPECT_EQ(norvi_error_code(), CTX_ARITH_NOT_SUPPORTED);
  // The disjunction of two fresh Booleans is satisfiable but not trivially true, so the export
  // gets as far as opening the file.
  EXPECT_EQ(norvi_export_formula_to_dimacs(norvi_or2(boolean(), boolean()), path, 0, &status), -1);
  EXPECT_EQ(norvi_error_code(), OUTPUT_ERROR);
}

}  // namespace
}  // namespace solving
