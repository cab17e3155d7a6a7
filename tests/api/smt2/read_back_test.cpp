// What the extended API writes into its log, the reader reads back as the very same terms.
#include "run_script.hpp"

namespace Norvi2::SMT2 {
namespace {

using Front = Make<Unchecked>;
using Term = Unchecked::Term;
using Type = Unchecked::Type;
using Arith = Term::Arith;

// Holds both sides of the round trip. sorts_ and terms_ record what the test made under each name,
// while session_ starts without these names and learns them only from the log.
class ReadBack : public testing::Test {
 protected:
  term_t declare(type_t type, const std::string& name) {
    return terms_[name] = Term::new_uninterpreted(type, name);
  }

  // Each name that the log declares or defines stands again for its term, and each assertion is
  // read in their light.
  Terms assertions_of(const std::string& log) {
    Terms asserted;
    // One pass in order, so the log has to introduce a name before it uses it.
    for (const Sexp& command : read_text(log)) {
      const Sexps items = command.items();
      const std::string& head = items[0].text();
      if (head == "declare-sort") {
        // The recorded type is entered instead of a new one, because a new sort would be a
        // different type and later terms would not match. at throws for a name that the test never
        // made.
        session_.sort_table.add(items[1].text(), sorts_.at(items[1].text()));
      } else if (head == "declare-fun") {
        const term_t term = terms_.at(items[1].text());
        // Item 3 of a declare-fun is the result sort, after the name and the empty parameter list.
        EXPECT_EQ(Cont::get(Front::ParseType::parse(session_.sort_table, items[3])),
                  Term::type_of_term(term));
        Front::Variables::permanently_add(session_.symbols, items[1].text(), term);
      } else if (head == "define-fun") {
        const term_t term = terms_.at(items[1].text());
        // Item 4 is the body. It must read as the recorded term before the name is bound to it.
        EXPECT_EQ(Cont::get(Front::ParseTerm::parse(session_, items[4])), term);
        Front::Variables::permanently_add(session_.symbols, items[1].text(), term);
      } else if (head == "assert") {
        for (const term_t formula : Front::ParseTerm::terms(session_, items.subspan(1))) {
          asserted.push_back(formula);
        }
      }
    }
    return asserted;
  }

  SessionState session_ = Front::Session::create();
  std::map<std::string, type_t> sorts_;
  std::map<std::string, term_t> terms_;
};

TEST_F(ReadBack, NamesThatNeedBarsStayThemselves) {
  const type_t sort = sorts_["S T"] = Type::new_uninterpreted("S T");
  const term_t xy = declare(Type::int_(), "x y"), ab = declare(Type::int_(), "a;b");
  const term_t open = declare(Type::bool_(), "("), bits = declare(Type::bv(1), "#b1");
  const term_t let = declare(sort, "let"), t = declare(sort, "t");
  // The sum is recorded under the name it receives below, so that its define-fun finds it. From
  // then on the log can write the name in place of the sum.
  const term_t next = terms_["x y+1"] = Arith::add(xy, Arith::int_(1));
  Term::Names::set(next, "x y+1");
  const Terms formulas = {
      Term::and2(open, Arith::geq(Arith::add(next, Arith::mul(Arith::int_(2), ab)), ab)),
      Term::eq(bits, Term::BV::bvconst_int(1, 1)),
      Term::implies(open, Term::eq(let, t)),
      Arith::lt(Term::ite(open, next, Arith::int_(5)), Arith::int_(0)),
  };
  const auto context = Unchecked::Context::malloc();
  Unchecked::Context::assert_formulas(context, formulas);

  const std::string log = Format::asprintf("@[<v>%t@]", Unchecked::Global::pp_log);
  // Only names that would read as something else get bars, so t has none. The rest of the log is
  // left to the comparison below.
  EXPECT_TRUE(
      log.starts_with("(declare-sort |S T| 0)\n"
                      "(declare-fun |x y| () Int)\n"
                      "(declare-fun |a;b| () Int)\n"
                      "(declare-fun |(| () Bool)\n"
                      "(declare-fun |#b1| () (_ BitVec 1))\n"
                      "(declare-fun |let| () |S T|)\n"
                      "(declare-fun t () |S T|)\n"
                      "(define-fun |x y+1| () Int (+ 1 |x y|))\n"))
      << log;
  // Handles are compared, so each formula must be the identical term, and in the same order.
  EXPECT_EQ(assertions_of(log), formulas) << log;
}

}  // namespace
}  // namespace Norvi2::SMT2
