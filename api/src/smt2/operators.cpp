/*
 * Maps each keyword to an operand range and a function that builds its term. Small templates wrap
 * the library's constructors in one common signature, so that the tables can hold plain function
 * pointers; Derived supplies the rest. The tables are built on first use, one set for each API
 * instance, and lookups return pointers into them.
 */
#include "smt2/operators.hpp"

#include <unordered_map>

#include "smt2/folds.hpp"
#include "smt2/numerals.hpp"

namespace Norvi2::SMT2 {
namespace {

using Trait = Operator::Trait;

constexpr size_t many = SIZE_MAX;

// This and the next two index the operands without a check, so the count has to be tested against
// the operator's limits before build is called.
template <auto f>
constexpr Operator unary{1, 1, [](const Terms& x) { return f(x[0]); }};
template <auto f>
constexpr Operator binary{2, 2, [](const Terms& x) { return f(x[0], x[1]); }};
template <auto f>
constexpr Operator ternary{3, 3, [](const Terms& x) { return f(x[0], x[1], x[2]); }};
template <auto f, size_t least = 0, Trait trait = Trait::none>
constexpr Operator list{least, many, [](const Terms& x) { return f(x); }, trait};
// (* a b c) becomes mul(mul(a, b), c).
template <auto f>
constexpr Operator left_assoc{2, many, [](const Terms& x) { return fold_left(f, x); }};
// (=> a b c) becomes implies(a, implies(b, c)).
template <auto f>
constexpr Operator right_assoc{2, many, [](const Terms& x) { return fold_right(f, x); }};
// (< a b c) becomes the conjunction of b < c and a < b. A single operand has no neighbours and
// gives andN of an empty list; none at all makes relate_neighbours throw.
template <class Term, auto f, size_t least = 0>
constexpr Operator chainable{least, many,
                             [](const Terms& x) { return Term::andN(relate_neighbours(f, x)); },
                             Trait::chainable};
template <auto f>
constexpr IndexedOperator with_count{
    1, [](term_t x, Sexps indices) { return f(x, parse_index(indices[0])); }};

// The operators that are not simply one of the library's.
template <class Term>
struct Derived {
  static term_t identity(term_t x) { return x; }

  // Subtracting one operand at a time would build every partial difference.
  static term_t minus(const Terms& x) {
    // (- a) negates, while (- a b c) builds a - (b + c).
    if (x.size() == 1) return Term::Arith::neg(x[0]);
    return Term::Arith::sub(x[0], accepted_term(Term::Arith::sum(Terms(x.begin() + 1, x.end()))));
  }

  // bvxnor sets the bits on which the two agree and redand asks whether all are set: 101 and 100
  // give 110, hence 0.
  static term_t bvcomp(term_t a, term_t b) {
    return Term::BV::redand(accepted_term(Term::BV::bvxnor(a, b)));
  }

  static term_t apply(const Terms& x) {
    return Term::application(x[0], Terms(x.begin() + 1, x.end()));
  }

  static term_t store(const Terms& x) {
    // The table admits one operand, but the range below needs the array and the value to be
    // distinct: with one, its start would lie past its end. (store a i j v) updates a at i, j with
    // v.
    require_operands(x.size(), 2);
    return Term::update(x[0], Terms(x.begin() + 1, x.end() - 1), x.back());
  }

  // Scripts give the high bit first and the library takes the low one first: (_ extract 7 4) calls
  // bvextract(x, 4, 7).
  static term_t extract(term_t x, Sexps indices) {
    const uint32_t high = parse_index(indices[0]);
    return Term::BV::bvextract(x, parse_index(indices[1]), high);
  }

  // Swaps the arguments, since with_count passes the operand before the index.
  static term_t component(term_t tuple, uint32_t index) { return Term::select(index, tuple); }
};

template <class Entry>
using Table = std::unordered_map<std::string_view, Entry>;

template <class Entry>
const Entry* look_up(const Table<Entry>& table, std::string_view name) {
  const auto entry = table.find(name);
  return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

template <class Api>
const Operator* Operators<Api>::find(std::string_view name) {
  using Term = typename Api::Term;
  using Arith = typename Term::Arith;
  using BV = typename Term::BV;
  // The entries do not change after the first call, so the pointers handed out stay valid while
  // the program runs. Keys are views of string literals, which last as long.
  static const Table<Operator> table{
      {"not", unary<Term::not1>},
      {"and", list<Term::andN>},
      {"or", list<Term::orN>},
      {"xor", list<Term::xorN>},
      {"=>", right_assoc<Term::implies>},
      {"=", chainable<Term, Term::eq, 2>},
      {"distinct", list<Term::distinct>},
      {"ite", ternary<Term::ite>},
      {"tuple", list<Term::tuple>},
      {"select", list<Derived<Term>::apply, 1>},
      {"store", list<Derived<Term>::store, 1>},

      {"+", list<Arith::sum, 2, Trait::flat>},
      {"-", list<Derived<Term>::minus, 1>},
      {"*", left_assoc<Arith::mul>},
      {"/", left_assoc<Arith::division>},
      {"div", left_assoc<Arith::idiv>},
      {"mod", binary<Arith::imod>},
      {"abs", unary<Arith::abs>},
      {"to_int", unary<Arith::floor>},
      {"to_real", unary<Derived<Term>::identity>},
      {"is_int", unary<Arith::is_int_atom>},
      {"<", chainable<Term, Arith::lt>},
      {"<=", chainable<Term, Arith::leq>},
      {">", chainable<Term, Arith::gt>},
      {">=", chainable<Term, Arith::geq>},

      {"bvneg", unary<BV::bvneg>},
      {"bvadd", list<BV::bvsum, 0, Trait::flat>},
      {"bvsub", binary<BV::bvsub>},
      {"bvmul", list<BV::bvproduct>},
      {"bvudiv", binary<BV::bvdiv>},
      {"bvurem", binary<BV::bvrem>},
      {"bvsdiv", binary<BV::bvsdiv>},
      {"bvsrem", binary<BV::bvsrem>},
      {"bvsmod", binary<BV::bvsmod>},
      {"bvnot", unary<BV::bvnot>},
      {"bvand", list<BV::bvand>},
      {"bvor", list<BV::bvor>},
      {"bvxor", list<BV::bvxor>},
      {"bvnand", binary<BV::bvnand>},
      {"bvnor", binary<BV::bvnor>},
      {"bvxnor", binary<BV::bvxnor>},
      {"bvshl", binary<BV::bvshl>},
      {"bvlshr", binary<BV::bvlshr>},
      {"bvashr", binary<BV::bvashr>},
      {"concat", list<BV::bvconcat>},
      {"bvcomp", binary<Derived<Term>::bvcomp>},
      {"bvult", binary<BV::bvlt>},
      {"bvule", binary<BV::bvle>},
      {"bvugt", binary<BV::bvgt>},
      {"bvuge", binary<BV::bvge>},
      {"bvslt", binary<BV::bvslt>},
      {"bvsle", binary<BV::bvsle>},
      {"bvsgt", binary<BV::bvsgt>},
      {"bvsge", binary<BV::bvsge>},
  };
  return look_up(table, name);
}

template <class Api>
const IndexedOperator* Operators<Api>::find_indexed(std::string_view name) {
  using Term = typename Api::Term;
  static const Table<IndexedOperator> table{
      {"extract", {2, Derived<Term>::extract}},
      {"repeat", with_count<Term::BV::bvrepeat>},
      {"zero_extend", with_count<Term::BV::zero_extend>},
      {"sign_extend", with_count<Term::BV::sign_extend>},
      {"rotate_left", with_count<Term::BV::rotate_left>},
      {"rotate_right", with_count<Term::BV::rotate_right>},
      {"tuple.select", with_count<Derived<Term>::component>},
  };
  return look_up(table, name);
}

NORVI_SMT2_INSTANTIATE(Operators);

}  // namespace Norvi2::SMT2
