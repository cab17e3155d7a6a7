/*
 * Makes the same failing calls under several ways of treating failure: a raw sentinel, a sum that
 * holds the error, and a thrown exception. The first cases fix what the raw library leaves behind,
 * namely sentinels, zeroed cells and the error report. The typed cases repeat their calls under
 * each policy of the suite and compare the text that FAILURE_OF makes of them. The error report is
 * shared state, so a code must be read before another failing call replaces it.
 */
#include "fixture.hpp"

namespace Norvi2::High {
namespace {

using Unchecked = Make<NoErrorHandling>;
using Summed = Make<SumErrorHandling>;
using Failures = Library;

TEST_F(Failures, OneCallUnderThreePolicies) {
  const term_t p = boolean(), x = integer();
  EXPECT_EQ(Unchecked::Term::Arith::add(x, p), NULL_TERM);
  EXPECT_EQ(Error::code(), ARITHTERM_REQUIRED);
  // Cleared so that a code found further down must come from the later calls and not from this
  // one.
  Error::clear_error();
  EXPECT_EQ(Error::report().code, NO_ERROR);

  const auto expect_report = [&](const LibraryError& error) {
    EXPECT_EQ(error.code, ARITHTERM_REQUIRED);
    EXPECT_EQ(error.report.code, ARITHTERM_REQUIRED);
    EXPECT_EQ(error.report.term1, p);
  };
  // Alternative 1 of the sum is the error side, itself a variant. Either std::get throws if the
  // call came back as something else.
  expect_report(std::get<LibraryError>(std::get<1>(Summed::Term::Arith::add(x, p))));
  // Each policy has its own exception type. The handler for the other one stands first, so it
  // would catch the exception and fail the test if the two types were the same or the thrown one
  // derived from it.
  try {
    API::Term::Arith::add(x, p);
    ADD_FAILURE();
  } catch (const NoErrorHandling::NorviException&) {
    ADD_FAILURE() << "caught as the other policy's exception";
  } catch (const ExceptionsErrorHandling::NorviException& e) {
    expect_report(e);
    EXPECT_STREQ(e.what(),
                 "Norvi2.High.ExceptionsErrorHandling.NorviException(`ARITHTERM_REQUIRED)");
  }
  // Catching the exception does not reset the report: the code can still be read afterwards.
  EXPECT_EQ(Error::code(), ARITHTERM_REQUIRED);
}

TEST_F(Failures, EachFieldOfTheReportKeepsItsPlaceAndItsSign) {
  *norvi_error_report() = {TYPE_MISMATCH, UINT32_MAX, 2, 3, 4, 5, 6, -1};
  // UINT32_MAX and -1 agree in their low 32 bits, so widening both to Int shows that line is read
  // as unsigned and badval as signed. The other values all differ, so two swapped fields would
  // show.
  const error_report r = Error::report();
  EXPECT_EQ((std::vector<Int>{r.line, r.column, r.term1, r.type1, r.term2, r.type2, r.badval}),
            (std::vector<Int>{4294967295, 2, 3, 4, 5, 6, -1}));
}

TEST_F(Failures, UncheckedCallsGiveRawResultsAndZeroedCells) {
  const term_t p = boolean(), x = integer();
  model_t* model = API::Model::empty();
  EXPECT_EQ(Unchecked::Term::bitsize(p), 0);
  EXPECT_EQ(Unchecked::Term::num_children(NULL_TERM), -1);
  // x is no constant, yet the result is an ordinary 0: the value alone cannot be told from a real
  // zero.
  EXPECT_EQ(Unchecked::Term::rational_const_value(x), 0);
  // The substitution is refused as a whole because p is no integer. Even the second term, which
  // does not contain x, comes back as NULL_TERM.
  EXPECT_EQ(Unchecked::Term::subst_terms({{x, p}}, {x, p}), (Terms{NULL_TERM, NULL_TERM}));
  EXPECT_EQ(Unchecked::Model::get_bv_value(model, x), Bits());
  EXPECT_EQ(Unchecked::Model::get_algebraic_number_value(model, p).degree, -1);
  EXPECT_EQ(Unchecked::Context::get_model(API::Context::malloc()), nullptr);
  // Some calls have no raw result to hand back, so they throw even where nothing is checked.
  EXPECT_THROW(Unchecked::Term::children(NULL_TERM), std::invalid_argument);
  EXPECT_THROW(Unchecked::Type::reveal(NULL_TYPE), Common::Assert_failure);
}

SUITE_UNDER_EVERY_POLICY(Policy);

TYPED_TEST(Policy, EveryKindOfResultIsChecked) {
  using A = Make<TypeParam>;
  const term_t p = boolean(), x = integer();
  context_t* ctx = API::Context::malloc();
  model_t* model = API::Model::empty();
  // The rows fail through results of different shapes, such as a term, a truth value, a count, a
  // list, a pointer or a bare status. ctx is fresh, so it has no level to pop and no check to take
  // a model from.
  const std::string failures[] = {
      FAILURE_OF(A::Term::not1(x)),
      FAILURE_OF(A::Term::orN({p, x})),
      FAILURE_OF(A::Term::new_uninterpreted(NULL_TYPE, "name")),
      FAILURE_OF(A::Term::Arith::parse_rational("one")),
      FAILURE_OF(A::Term::Arith::poly_int({{1, p}})),
      FAILURE_OF(A::Term::is_bool(NULL_TERM)),
      FAILURE_OF(A::Term::bitsize(x)),
      FAILURE_OF(A::Term::proj_index(x)),
      FAILURE_OF(A::Term::children(norvi_add(x, number(1)))),
      FAILURE_OF(A::Term::subst_terms({{x, p}}, {x})),
      FAILURE_OF(A::Type::children(NULL_TYPE)),
      FAILURE_OF(A::Context::pop(ctx)),
      FAILURE_OF(A::Context::get_model(ctx)),
      FAILURE_OF(A::Model::get_bool_value(model, x)),
      FAILURE_OF(A::Model::get_rational32_value(model, p)),
      FAILURE_OF(A::Model::get_mpz_value(model, p)),
      FAILURE_OF(A::Model::terms_value(model, {NULL_TERM})),
      FAILURE_OF(TypeParam::return_status(STATUS_ERROR)),
  };
  // A checking policy names the error code after a backquote, and the unchecked one must not. The
  // pointer difference prints the index of the failing row.
  for (const std::string& failure : failures)
    EXPECT_EQ(failure.starts_with('`'), kChecks<TypeParam>) << &failure - failures << failure;
}

TYPED_TEST(Policy, SomeFailuresAreReportedEvenUnchecked) {
  using A = Make<TypeParam>;
  const term_t x = integer();
  model_t* model = API::Model::empty();
  // An empty generalization would read as "true".
  EXPECT_EQ(FAILURE_OF(A::Model::generalize_model(model, NULL_TERM, {x}, NORVI_GEN_DEFAULT)),
            "`INVALID_TERM");
  EXPECT_EQ(FAILURE_OF(A::Model::generalize_model_list(model, {NULL_TERM}, {x}, NORVI_GEN_BY_PROJ)),
            "`INVALID_TERM");
  EXPECT_EQ(FAILURE_OF(A::Term::reveal(NULL_TERM)), "`INVALID_TERM");
  // From here on the messages are free text without a backquote, as they do not name a library
  // error code.
  EXPECT_EQ(FAILURE_OF(A::Term::build(Binary{NORVI_ARITH_ROOT_ATOM, x, x})),
            "Cannot build an algebraic term");
  EXPECT_EQ(FAILURE_OF(A::Model::reveal(model, qval_t{})), "value is unknown");
  EXPECT_EQ(FAILURE_OF(TypeParam::raise_bindings_error("%i of %s", 3, "them")), "3 of them");
}

TYPED_TEST(Policy, AnErrorStatusIsAPlainValue) {
  using A = Make<TypeParam>;
  // Neither result goes through ok: the status arrives bare under each policy, so callers must
  // compare it with STATUS_ERROR even where other failures throw.
  EXPECT_EQ(A::Context::check_with_assumptions(API::Context::malloc(), {NULL_TERM}), STATUS_ERROR);
  EXPECT_EQ(A::check_formula(NULL_TERM).first, STATUS_ERROR);
}

}  // namespace
}  // namespace Norvi2::High
