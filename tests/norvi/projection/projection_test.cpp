// Projections. The judge of "implies the existential closure" is a fresh satisfiability check at
// other points; small numbers make those fall on bounds, and bounds coincide, often.
#include <algorithm>
#include <random>

#include "generalizing.hpp"
#include "random_formulas.hpp"

namespace solving {
namespace {

term_t project(model_t* model, const Terms& formulas, const Terms& eliminated,
               norvi_gen_mode_t mode = NORVI_GEN_BY_PROJ) {
  const term_t result = all_of(filled_by([&](term_vector_t* literals) {
    return norvi_generalize_model_array(model, formulas.size(), formulas.data(), eliminated.size(),
                                        eliminated.data(), mode, literals);
  }));
  EXPECT_TRUE(holds(model, {result})) << text(all_of(formulas)) << "\ngave " << text(result);
  EXPECT_FALSE(mentions_any(result, eliminated)) << text(result);
  return result;
}

void expect_extends(model_t* point, const Terms& kept, const Terms& formulas, term_t projection) {
  if (!holds(point, {projection})) return;
  const term_t formula = all_of(formulas);
  // Only a point inside the projection says anything, hence the early return. There, with the kept
  // unknowns fixed, some choice of the eliminated ones must satisfy the formulas. An undecided
  // check passes, since only STATUS_UNSAT disproves the projection.
  EXPECT_NE(check({at(point, kept, formula)}), STATUS_UNSAT)
      << text(formula) << "\ngave " << text(projection);
}

using RandomProjection = TheoryTest;
INSTANTIATE_TEST_SUITE_P(Theories, RandomProjection, all_theories());

TEST_P(RandomProjection, ImpliesTheClosure) {
  RandomFormulas random(GetParam(), 3);
  for (int round = 0; round < 60; ++round) {
    model_t* model = random.model();
    const Terms formulas = made_true(model, random.formulas(3));
    Terms kept, eliminated;
    for (term_t x : random.unknowns()) (random.below(2) ? kept : eliminated).push_back(x);
    const term_t projection =
        project(model, formulas, eliminated, round % 6 ? NORVI_GEN_BY_PROJ : NORVI_GEN_BY_SUBST);
    for (int other = 0; other < 8; ++other)
      expect_extends(random.model(), kept, formulas, projection);
  }
}

struct Signature {
  const char* name;
  const char* kept;  ///< a letter for each unknown: i for an integer, r for a real
  const char* eliminated;
  bool has_products = false;
};

void PrintTo(const Signature& signature, std::ostream* stream) { *stream << signature.name; }

/// Conjunctions in which most constraints share most variables.
class DenseProjection : public LibraryTest, public testing::WithParamInterface<Signature> {
 protected:
  static Terms declare(std::string_view letters) {
    Terms unknowns;
    for (char letter : letters) unknowns.push_back(letter == 'i' ? integer() : real());
    return unknowns;
  }

  int within(int bound) { return static_cast<int>(random() % (2 * bound + 1)) - bound; }

  model_t* point() {
    Terms values;
    for (term_t x : unknowns) values.push_back(number(within(4), norvi_term_is_int(x) ? 1 : 2));
    return model_of(unknowns, values);
  }

  /// Its value in the model is small.
  term_t combination(model_t* model) {
    term_t sum = number(0);
    for (term_t x : unknowns) {
      const bool is_scaled = GetParam().has_products && random() % 4 == 0;
      // The factor of a product comes from the kept unknowns alone, so the sum stays linear in the
      // eliminated ones, though the slope of an eliminated unknown may itself be a kept unknown.
      const term_t factor = is_scaled ? kept[random() % kept.size()] : number(within(4));
      if (random() % 4) sum = norvi_add(sum, norvi_mul(factor, x));
    }
    const term_t offset = number(random() % 4 ? within(9) : 0);
    // Taking away the sum's own value leaves exactly the offset as the value in this model. If the
    // sum is 2x - 3y at x = 1 and y = 2, its value is -4 and the result is 2x - 3y + 4 + offset;
    // offset 0 then puts the model right on the bound.
    return norvi_add(norvi_sub(sum, norvi_get_value_as_term(model, sum)), offset);
  }

  Terms constraints(model_t* model) {
    const bool has_integers = std::ranges::any_of(eliminated, norvi_term_is_int);
    Terms result(2 + random() % 5);
    for (term_t& constraint : result) {
      const term_t t = combination(model);
      const unsigned choice = random() % 6;
      // Divisibility needs an integer among the eliminated unknowns; without one, choice 0 falls
      // through to the >= case along with 2 and 3. Moduli run from 2 to 6, which leaves out 1, a
      // divisor of every integer.
      constraint = choice == 0 && has_integers ? norvi_divides_atom(number(2 + random() % 5), t)
                   : choice == 1               ? norvi_arith_eq0_atom(t)
                   : choice < 4                ? norvi_arith_geq0_atom(t)
                                               : norvi_arith_leq0_atom(t);
    }
    return made_true(model, result);
  }

  std::mt19937 random{4};
  const Terms kept = declare(GetParam().kept);
  const Terms eliminated = declare(GetParam().eliminated);
  // Members are initialised in the order of their declaration, so this one must stay below kept
  // and eliminated, which it joins.
  const Terms unknowns = kept + eliminated;
};

INSTANTIATE_TEST_SUITE_P(Signatures, DenseProjection,
                         testing::Values(Signature{"Reals", "rr", "rrr"},
                                         Signature{"OneInteger", "ii", "i"},
                                         Signature{"Integers", "ii", "ii"},
                                         Signature{"IntegersOverReals", "ri", "ii"},
                                         Signature{"Mixed", "ri", "ri"},
                                         Signature{"PolynomialSlopes", "rr", "rr", true}));

TEST_P(DenseProjection, ImpliesTheClosure) {
  for (int round = 0; round < 100; ++round) {
    model_t* model = point();
    const Terms formulas = constraints(model);
    const term_t projection = project(model, formulas, eliminated);
    // The search finds corners of the projection, which is where a wrong one sticks out.
    context_t* corners = dpllt({projection});
    for (int other = 0; other < 4; ++other) {
      expect_extends(point(), kept, formulas, projection);
      // The extra half-space is assumed for this one call, so the context still holds just the
      // projection on the next turn. Different random combinations send the search to different
      // parts of it.
      if (check_assuming(corners, {norvi_arith_geq0_atom(combination(model))}) == STATUS_SAT)
        expect_extends(model_of(corners), kept, formulas, projection);
    }
  }
}

/// Formulas as text, over the reals x, y, a, b, c, the integers i, j, m, n and the Booleans p, q.
class KnownProjection : public LibraryTest {
 protected:
  KnownProjection() {
    for (const char* name : {"x", "y", "a", "b", "c"}) norvi_set_term_name(real(), name);
    for (const char* name : {"i", "j", "m", "n"}) norvi_set_term_name(integer(), name);
    for (const char* name : {"p", "q"}) norvi_set_term_name(boolean(), name);
    // Parsing looks unknowns up by name, so the names above must be set first. The unknowns not
    // listed here, a, b, c, m, n and q, are the kept ones.
    eliminated = {parse("x"), parse("y"), parse("i"), parse("j"), parse("p")};
  }

  static term_t parse(const char* formula) {
    const term_t t = norvi_parse_term(formula);
    EXPECT_NE(t, NULL_TERM) << formula;
    return t;
  }

  Terms eliminated;
};

// The most steps allowed is what shows that the results are general, not merely sound.
TEST_F(KnownProjection, AFewProjectionsAddUpToTheClosure) {
  // Each case gives a formula, its existential closure over the eliminated unknowns, and the
  // number of projections that may be used to cover it. The case whose closure is a < b or (a = b
  // and a != c) is allowed two, room for one projection per disjunct.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"(and (< a x) (<= x b))", "(< a b)", 1},
      {"(and (<= a x) (< b x) (<= x c))", "(and (<= a c) (< b c))", 1},
      {"(and (< a x) (<= b x) (<= x c) (< x 1))", "(and (< a c) (<= b c) (< a 1) (< b 1))", 1},
      {"(and (< a x) (or q (< (abs b) c)))", "(or q (< (abs b) c))", 1},
      {"(and (< a x) (< x b) (distinct x c))", "(< a b)", 1},
      {"(and (<= a x) (<= x b) (distinct x c))", "(or (< a b) (and (= a b) (distinct a c)))", 2},
      {"(and (= (* 2 x) (+ a y)) (= y b) (distinct x c))", "(distinct (+ a b) (* 2 c))", 1},
      {"(and (< (abs (- x a)) 1) (= p (> x b)) p)", "(< b (+ a 1))", 2},
      {"(and (distinct x a b) (= x c))", "(distinct a b c)", 6},
      {"(and (not (distinct x a b)) (> x a) (> x b))", "(= a b)", 1},
      {"(= (* a x) 1)", "(distinct a 0)", 1},
      {"(and (> (* a x) b) (> x 0))", "(or (> a 0) (< b 0))", 3},
      {"(and (= (/ a x) 2) (> x 1))", "(> a 2)", 1},
      {"(= (* 1000 i) (+ m j))", "true", 1},
      {"(= (+ (* 6 i) (* 10 j)) m)", "(divides 2 m)", 1},
      {"(and (divides 4 (+ i m)) (divides 6 (+ i n)))", "(divides 2 (- m n))", 1},
      {"(and (< m i) (< i n))", "(< (+ m 1) n)", 1},
      {"(and (<= m (* 100 i)) (<= (* 100 i) n) (> n (+ m 100)))", "(> n (+ m 100))", 1},
      {"(and (<= m (* 3 i)) (<= (* 3 i) n))", "(<= m (* 3 (div n 3)))", 4},
      {"(and (= (mod i 5) m) (= (div i 5) n))", "(and (<= 0 m) (< m 5))", 1},
      {"(and (< a i) (< i b))", "(< (+ (floor a) 1) b)", 1},
      {"(and (is-int x) (= (* 2 x) a))", "(is-int (/ a 2))", 1},
      {"(and (= (ceil x) m) (< x a))", "(< (- m 1) a)", 1},
      {"(and (= i (+ m 1)) (> (* i i) n))", "(> (* (+ m 1) (+ m 1)) n)", 1},
      // Only the unknown function can give these quotients, so the result must go on asking it.
      {"(and (= x 0) (= (/ a x) 5))", "(= (/ a 0) 5)", 1},
      {"(and (= x (+ a 1)) (= b 0) (= (/ x b) 5))", "(and (= b 0) (= (/ (+ a 1) 0) 5))", 1},
      {"(and (= i 0) (= j 7) (< (mod j i) (div m i)))", "(< (mod 7 0) (div m 0))", 1},
  };
  const term_t box = box_around(eliminated + Terms{parse("a"), parse("b"), parse("m"), parse("n")});
  for (const auto& [formula_text, closure_text, most_steps] : cases) {
    SCOPED_TRACE(formula_text);
    const term_t formula = parse(formula_text), closure = parse(closure_text);
    context_t* uncovered = dpllt({box, formula});
    // The context holds the points of the formula that no projection covers yet. Each turn
    // projects at one of them, checks that the result stays inside the closure, and rules it out.
    // A projection is true in the model it came from, so every turn removes at least that model,
    // and STATUS_UNSAT means that the projections together cover the formula within the box.
    for (int step = 1; check(uncovered) != STATUS_UNSAT; ++step) {
      ASSERT_LE(step, most_steps);
      const term_t projection = project(model_of(uncovered), {formula}, eliminated);
      EXPECT_EQ(check({box, projection, norvi_not(closure)}), STATUS_UNSAT) << text(projection);
      add(uncovered, {norvi_not(projection)});
    }
  }
}

TEST_F(KnownProjection, DropsWhatTheRestImpliesAndNoMore) {
  const std::pair<const char*, const char*> cases[] = {
      {"(and (< a x) (< (+ x 1) b) (< (* 2 a) (* 2 b)) (distinct a b))", "(< (+ a 1) b)"},
      {"(and (<= 0 a) (<= a x) (<= x b) (<= 0 b))", "(and (<= 0 a) (<= a b))"},
      {"(and (<= 0 a) (<= a x) (<= x b) (< 0 b))", "(and (<= 0 a) (<= a b) (< 0 b))"},
      {"(and (= c (* 2 a)) (<= c x) (<= x b) (<= (* 2 a) b) (<= 0 c) (< -1 (+ a b)) (<= b 5))",
       "(and (= c (* 2 a)) (<= c b) (<= 0 c) (<= b 5))"}};
  model_t* model = model_of({parse("x"), parse("b")}, {number(1), number(5)});
  for (const auto& [formula, shortest] : cases) {
    const term_t projection = project(model, {parse(formula)}, eliminated);
    EXPECT_EQ(check({norvi_neq(projection, parse(shortest))}), STATUS_UNSAT) << text(projection);
    // A conjunction is held as a negated disjunction, so negating it exposes a node whose children
    // are the conjuncts. Equal counts then show that no redundant conjunct survived, which the
    // equivalence check above would not reveal.
    EXPECT_EQ(norvi_term_num_children(norvi_not(projection)),
              norvi_term_num_children(norvi_not(parse(shortest))))
        << text(projection);
  }
}

TEST_F(KnownProjection, AnIrrationalValueGuidesProjectionButCannotBeSubstituted) {
  const term_t formula = parse("(and (< a x) (< 1 x) (< x b) (< x 2))");
  model_t* model = nullptr;
  // The model has the square root of 2 for a, the square root of 3 for x, and 9/5 for b, so 1 < a
  // < x < b < 2. The projection must still entail a < b, a < 2 and 1 < b, which the check after it
  // shows by refuting their negations.
  ASSERT_EQ(check({formula, parse("(and (= (* a a) 2) (> a 0) (= (* x x) 3) (= b 9/5))")}, &model),
            STATUS_SAT);
  const term_t projection = project(model, {formula}, eliminated);
  EXPECT_EQ(check({projection, parse("(or (>= a b) (>= a 2) (>= 1 b))")}), STATUS_UNSAT);

  term_vector_t result{};
  // Substitution would have to write the square root of 3 as a constant in the result, so this
  // mode reports failure.
  EXPECT_EQ(norvi_generalize_model(model, formula, 1, &eliminated[0], NORVI_GEN_BY_SUBST, &result),
            -1);
  EXPECT_EQ(norvi_error_code(), MDL_GEN_FAILED);
}

TEST_F(KnownProjection, FailsRatherThanGuess) {
  const term_t f = unknown(norvi_function_type1(norvi_real_type(), norvi_real_type()));
  const term_t about_f = norvi_arith_geq_atom(norvi_application1(f, parse("a")), parse("b"));
  // The cases are arranged so that one obstacle at a time is met. In the empty model x is 0, which
  // makes x > 0 false but x >= 0 true, so the second case fails because x + 1 is not an unknown.
  // about_f holds there too, as 0 >= 0, leaving the elimination of a function as the obstacle.
  const std::tuple<term_t, term_t, error_code_t> cases[] = {
      {parse("(> x 0)"), parse("x"), EVAL_NO_IMPLICANT},
      {parse("(>= x 0)"), parse("(+ x 1)"), MDL_UNINT_REQUIRED},
      {parse("x"), parse("x"), TYPE_MISMATCH},
      {about_f, f, MDL_GEN_TYPE_NOT_SUPPORTED}};
  for (const auto& [formula, x, code] : cases)
    for (norvi_gen_mode_t mode : {NORVI_GEN_BY_SUBST, NORVI_GEN_BY_PROJ}) {
      term_vector_t result{};
      EXPECT_EQ(norvi_generalize_model(norvi_new_model(), formula, 1, &x, mode, &result), -1);
      EXPECT_EQ(norvi_error_code(), code);
    }
}

TEST_F(KnownProjection, SurvivesALongChain) {
  Terms chain, values, links;
  term_t previous = parse("a");
  for (int i = 1; i <= 3000; ++i) {
    chain.push_back(real());
    values.push_back(number(i));
    // std::exchange yields the previous unknown and moves on to the new one, so the links read a <
    // x1, x1 < x2 and so on, up to the last one below b.
    links.push_back(norvi_arith_lt_atom(std::exchange(previous, chain.back()), chain.back()));
  }
  links.push_back(norvi_arith_lt_atom(previous, parse("b")));
  model_t* model = model_of(chain + Terms{parse("b")}, values + Terms{number(5000)});
  // Handles are compared, so the result must be the very term a < b and not just something
  // equivalent to it: 3000 eliminations have to collapse into one atom.
  EXPECT_EQ(project(model, links, chain), parse("(< a b)"));
}

}  // namespace
}  // namespace solving
