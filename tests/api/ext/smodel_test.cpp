/*
 * Tests models that carry a list of supported terms, and purification, which replaces parts of a
 * term or type by fresh variables. The two meet in from_assumptions: a compound assumption gets a
 * variable of its own, and the model is extended so that this variable is true. The tests check
 * the order of the support, the printing of values, the side conditions tying new variables to
 * what they stand for, and the reuse of variables already made.
 */
#include "fixture.hpp"

namespace ext_test {
namespace {

using Models = ExtTest;
using Pure = Ext::Purification;

// Solves the formulas in a context of its own and returns a model with the given support. The
// status uses EXPECT because googletest's ASSERT macros return without a value and do not compile
// in a function with a result.
SModel::t model_of(const Terms& formulas, const Terms& support) {
  const auto ctx = Context::malloc_mcsat();
  Context::assert_formulas(ctx, formulas);
  EXPECT_EQ(Context::check(ctx), STATUS_SAT);
  return Context::get_model(ctx, true, support);
}

TEST_F(Models, SupportGivesTheOrder) {
  const term_t p = boolean("p"), x = integer("x");
  const SModel::Assignment values = {{x, number(-1)}, {p, Term::false0()}};
  const auto smodel = SModel::from_map(values);
  // The support keeps the order in which the values were given, x before p. When a support is not
  // passed, as in the make call below, p comes first.
  EXPECT_EQ(SModel::as_map(smodel), values);
  EXPECT_EQ(SModel::as_assumptions(smodel), (Terms{Term::eq(x, number(-1)), Term::not1(p)}));
  EXPECT_EQ(flat(SModel::pp, SModel::make(smodel.model)), "p := false, x := (- 1)");
  EXPECT_EQ(flat(SModel::pp, SModel::from_map({})), "[]");
}

TEST_F(Models, CompoundValues) {
  const term_t pair = Term::new_uninterpreted(Type::tuple({Type::int_(), Type::bool_()}), "p");
  const auto tuple = SModel::from_map({{pair, Term::tuple({number(1), Term::true0()})}});
  EXPECT_EQ(flat(SModel::pp, tuple), "p := (1, true)");
  // The first argument selects the MCSAT way of extending a model, which cannot take over the
  // tuple value of p.
  EXPECT_EQ(failure([&] { SModel::from_assumptions(true, tuple, {boolean("a")}); }),
            "MCSAT approach to building model does not support tuple values");

  const term_t f = Term::new_uninterpreted(Type::func({Type::bool_()}, Type::int_()), "f");
  const auto maps = [&](term_t from, int to) {
    return Term::eq(Term::application(f, {from}), number(to));
  };
  const auto function = model_of({maps(Term::true0(), 4), maps(Term::false0(), 5)}, {f});
  // The solver may choose any default for the function and list only the exceptions to it, so each
  // text that maps true to 4 and false to 5 is accepted.
  const std::set<std::string> forms = {
      "f := { true --> 4; _ --> 5 }", "f := { false --> 5; _ --> 4 }",
      "f := { true --> 4, false --> 5; _ --> 0 }", "f := { false --> 5, true --> 4; _ --> 0 }"};
  EXPECT_TRUE(forms.contains(flat(SModel::pp, function))) << flat(SModel::pp, function);
}

TEST_F(Models, AssumptionsBecomeTrueVariables) {
  const term_t x = real("x"), p = boolean("p"), positive = Arith::gt(x, number(0));
  const term_t root = Term::eq(Arith::mul(x, x), number(2));
  for (const bool mcsat : {true, false}) {
    // MCSAT is given x * x = 2, whose solutions are irrational; the other approach gets the simple
    // value 2.
    const term_t fact = mcsat ? root : Term::eq(x, number(2));
    const auto [smodel, variables, sides] =
        SModel::from_assumptions(mcsat, model_of({fact}, {x}), {positive, p, positive});
    const term_t proxy = Pure::Term::get_var(positive).first;
    EXPECT_EQ(text(proxy), "pure_" + std::to_string(positive));
    // The comparison x > 0 gets a variable named after its term number, while p already is one and
    // stands for itself. The repeated assumption adds nothing, and the model's own x comes last.
    EXPECT_EQ(smodel.support, (Terms{proxy, p, x}));
    EXPECT_EQ(variables, (Terms{proxy, p}));
    // One side condition belongs to each variable: the new one equals its comparison, and for p
    // there is nothing to say, so it is true.
    EXPECT_EQ(sides, (Terms{Term::eq(proxy, positive), Term::true0()}));
    EXPECT_TRUE(Ext::Model::get_bool_value(smodel.model, Term::andN({proxy, p, fact})));
  }
}

TEST_F(Models, PurificationListsWhatItCreates) {
  const term_t x = integer("x"), p = boolean("p"), atom = Arith::geq(x, number(0));
  const term_t formula = Term::or2(p, Term::ite(boolean("q"), atom, boolean("r")));
  // The predicate says which parts may stay. It rejects atom and p, but p is already a variable,
  // so just one replacement is made.
  const auto keep = [&](term_t part) { return part != atom && part != p; };
  const auto [pure, created] = Pure::Term::purify(keep, formula)({});
  ASSERT_EQ(created.size(), 1u);
  const term_t variable = created[0].first;
  EXPECT_EQ(Pure::Term::get_body(variable), atom);
  EXPECT_FALSE(Term::is_free(x, pure));
  EXPECT_EQ(Term::subst_term({{variable, atom}}, pure), formula);
  // The list of replacements is passed in and handed back. Starting from the earlier list, the
  // second run finds the variable for atom there and adds no entry.
  EXPECT_EQ(Pure::Term::purify(keep, formula)(created).second, created);

  const auto not_int = [](type_t type) { return type != Type::int_(); };
  // Purification also works inside types: Int is replaced by a new type named after its number,
  // while Real is kept.
  const type_t pair =
      Pure::Type::purify(not_int, Type::tuple({Type::int_(), Type::real()}))({}).first;
  EXPECT_EQ(flat(Type::pp, pair), "(Tuple tpure_" + std::to_string(Type::int_()) + " Real)");
  const auto purified = [](type_t type) { return Pure::Type::get_var(type).first; };
  // A named term passes its name on to its variable, and the whole new name is quoted when it
  // contains a space.
  EXPECT_EQ(text(Pure::Term::get_var(x, purified).first), "pure_x");
  EXPECT_EQ(text(Pure::Term::get_var(integer("a b"), purified).first), "|pure_a b|");
  EXPECT_THROW(Unchecked::Purification::Term::get_var(Term::new_variable(pair)), BindingsError);

  Ext::GC::garbage_collect({atom}, {}, false);
  // The collection keeps atom but not the variable made for it, so the flag reports a newly
  // created one.
  EXPECT_TRUE(Pure::Term::get_var(atom).second);
}

}  // namespace
}  // namespace ext_test
