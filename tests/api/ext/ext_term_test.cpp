/*
 * Tests the structured view of bit-vector terms, in which a word becomes blocks of slices, boolean
 * combinations of slices or single bits, and can be turned back into a term. Small tables fix how
 * bits are grouped and printed, and random terms then check that a view keeps the value, type and
 * variables of its term. The remaining tests cover heavily shared terms, bound variables, and the
 * mapping over a view's direct parts, which runs inside a list-of-choices monad so that its
 * visiting order shows in the results.
 */
#include <random>

#include "fixture.hpp"

namespace ext_test {
namespace {

using ExtTerm = Ext::ExtTerm;
using Slice = Ext::Slice;
using B = Ext::BoolStruct;
using Words = ExtTest;

TEST(BoolStruct, NormalFormOrderAndText) {
  using S = B::t<char>;
  const S a = B::Leaf<char>{'a'}, b = B::Leaf<char>{'b'}, not_b = B::Not<char>{b};
  const S clause = B::Or<char>{{a, not_b}};
  const auto pp_char = [](Format::Formatter& out, char c) { out.text({&c, 1}); };
  const auto pp = [&](Format::Formatter& out, const S& s) { B::pp(pp_char, out, s); };
  // The flag false asks for the negation: not (a or not b) becomes (not a) and b, with the
  // negations pushed down to the leaves.
  EXPECT_EQ(flat(pp, B::nnf(false, clause)),
            "(Ext_types.Types.And [(Ext_types.Types.Not (Ext_types.Types.Leaf a)); "
            "(Ext_types.Types.Leaf b)])");
  EXPECT_EQ(B::show(pp_char, S(B::Or<char>{})), "(Ext_types.Types.Or [])");

  // Listed in strictly ascending order, kind before content: leaf, not, and, or. The loops compare
  // each pair both ways, so compare must return exactly -1, 0 or 1; for i = 2 and j = 4 the
  // expected value is 0 - 1 = -1.
  const S ascending[] = {a, b, not_b, B::And<char>{{a}}, B::Or<char>{{a}}, clause};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(B::compare(std::minus<int>(), ascending[i], ascending[j]), (i > j) - (i < j));
      EXPECT_EQ(B::equal(std::equal_to<char>(), ascending[i], ascending[j]), i == j);
    }
  }
}

TEST_F(Words, BitsAreGroupedIntoBlocks) {
  const term_t x = word("x", 5), y = word("y", 5), p = boolean("p"), zero = Term::false0();
  const auto bit = BV::bitextract;
  // Bits and blocks are listed from the least significant end. In the third case x3 x4 make a
  // slice, the repeated x4 a sign extension by 1, the two zeros a zero extension by 2, and the
  // last x4 starts a new block. Zeros after the plain slice x0 x1 form a constant block of their
  // own. The bvor and bvand cases show that operands come out in the library's order, not the
  // caller's.
  const std::pair<Terms, std::vector<std::string>> cases[] = {
      {{bit(x, 0), bit(x, 1), bit(x, 2), bit(x, 3), bit(x, 4)}, {"x"}},
      {{bit(x, 2), bit(x, 3), bit(y, 4)}, {"((_ extract 3 2) x)", "((_ extract 4 4) y)"}},
      {{bit(x, 3), bit(x, 4), bit(x, 4), zero, zero, bit(x, 4)},
       {"((_ zero_extend 2) ((_ sign_extend 1) ((_ extract 4 3) x)))", "((_ extract 4 4) x)"}},
      {{bit(x, 0), bit(x, 1), zero, zero}, {"((_ extract 1 0) x)", "#b00"}},
      {{bit(x, 0), p, zero, bit(x, 1)},
       {"((_ extract 0 0) x)", "(bool-to-bv p false)", "((_ extract 1 1) x)"}},
      {Term::children(BV::bvor({BV::bvnot(x), y})), {"(bvor y (bvnot x))"}},
      {Term::children(BV::bvand({y, x})), {"(bvand x y)"}},
  };
  for (const auto& [bits, expected] : cases) {
    std::vector<std::string> blocks;
    for (const auto& block : ExtTerm::bvarray(bits)) blocks.push_back(flat(ExtTerm::pp, block));
    EXPECT_EQ(blocks, expected);
  }
  EXPECT_TRUE(std::holds_alternative<ExtTerm::SliceStruct>(ExtTerm::of_term(BV::bvnot(x))));
  EXPECT_TRUE(std::holds_alternative<ExtTerm::Bits>(ExtTerm::of_term(BV::bvarray({p, zero}))));
  EXPECT_TRUE(std::holds_alternative<ExtTerm::TermStruct>(ExtTerm::of_term(x)));
  // A range includes its start and excludes its end: {0, 5} is the whole of the five-bit x and
  // equals the slice without a range, while {0, 4} stops at bit 3.
  EXPECT_EQ(Slice::build(x, {{0, 5}}), Slice::build(x));
  EXPECT_EQ(flat(Slice::pp, Slice::build(x, {{0, 4}})), "((_ extract 3 0) x)");
}

// Builds a random term of exactly the given width. Each nested call lowers depth by one, and depth
// 0 picks a plain slice, which ends the recursion. It needs at least three variables.
term_t random_word(std::mt19937& random, const Terms& variables, int width, int depth) {
  const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
  const auto any = [&](int bits) { return random_word(random, variables, bits, depth - 1); };
  // The split point lies between 1 and width - 1, so both halves have at least one bit. A width of
  // 1 cannot be split, so low is 0 and the three operations that need a split are left out of the
  // draw.
  const int low = width > 1 ? 1 + below(width - 1) : 0, shift = below(3);
  switch (depth == 0 ? 0 : below(low ? 11 : 8)) {
    // Eight copies of even the two-bit variable give 16 bits. The highest bit asked for is shift +
    // width - 1, at most 2 + 10 - 1 = 11 for the widths used below.
    case 0: return BV::bvextract(BV::bvrepeat(variables[below(3)], 8), shift, shift + width - 1);
    case 1: return BV::bvconst_int(width, below(16));
    case 2: return BV::bvnot(any(width));
    case 3: return BV::bvand({any(width), any(width)});
    case 4: return BV::bvor({any(width), any(width)});
    case 5: return BV::bvxor({any(width), any(width)});
    case 6: return BV::bvadd(any(width), any(width));
    case 7: return BV::rotate_left(any(width), below(width));
    case 8: return BV::bvconcat({any(width - low), any(low)});
    case 9: return BV::sign_extend(any(low), width - low);
    default: return BV::zero_extend(any(low), width - low);
  }
}

TEST_F(Words, ViewHasTheValueAndVariablesOfItsTerm) {
  const Terms variables = {word("x", 4), word("y", 4), word("z", 2)};
  // The fixed seed makes a failing term come up again on the next run.
  std::mt19937 random(1);
  std::vector<model_t*> models;
  for (int i = 0; i < 16; ++i) {
    SModel::Assignment values;
    for (term_t v : variables) {
      values.emplace_back(v, BV::bvconst_int(Term::width_of_term(v), random() % 16));
    }
    models.push_back(Ext::Model::from_map(values));
  }
  for (int i = 0; i < 1000; ++i) {
    const int width = 1 + i % 10;
    const term_t term = random_word(random, variables, width, 1 + i % 4);
    const ExtTerm::t view = ExtTerm::of_term(term);
    // The equality is evaluated in the 16 random models, which samples the values instead of
    // proving the two terms equal.
    const term_t same = Term::eq(term, ExtTerm::to_term(view));
    for (model_t* model : models)
      ASSERT_TRUE(Ext::Model::get_bool_value(model, same)) << text(term);
    ASSERT_EQ(ExtTerm::typeof_(view), Type::bv(width));
    ASSERT_EQ(ExtTerm::fv(view), Term::fv(term));
    for (term_t v : variables) {
      // The view's own term does not count as occurring in it: for a term that is just the
      // variable x, fv contains x but is_free answers false.
      ASSERT_EQ(ExtTerm::is_free(v, view), v != term && Term::fv(term).contains(v));
    }
  }
}

TEST_F(Words, SharedSubtermsAreVisitedOnce) {
  const term_t x = word("x", 2), y = word("y", 2), z = word("z", 2);
  term_t tower = x;
  for (int i = 0; i < 100; ++i) {
    // The previous tower is used twice in each round, so a walk without memory would make about
    // 2^100 visits. Looking for an absent variable rules out an early exit.
    tower = BV::bvor({BV::bvand({tower, y}), BV::bvand({BV::bvnot(tower), z})});
  }
  EXPECT_FALSE(Term::is_free(word("absent", 2), tower));
  EXPECT_EQ(Term::fv(tower), (Ext::TermSet{x, y, z}));
  EXPECT_EQ(ExtTerm::to_term(ExtTerm::of_term(tower)), tower);
}

TEST_F(Words, BoundVariablesOccurButAreNotFree) {
  const term_t i = Term::new_variable(Type::int_()), x = integer("x");
  const term_t formula = Term::forall({i}, Arith::geq(i, x));
  // is_free asks only whether the variable occurs, so it says yes for the bound i. fv leaves bound
  // variables out and is the one to use for what is really free.
  EXPECT_TRUE(Term::is_free(i, formula));
  EXPECT_EQ(Term::fv(formula), Ext::TermSet{x});
}

// A monad of alternatives: a value is a list of possible results, and bind runs the next step on
// each of them and joins the lists. The first choice made therefore varies slowest in the output.
struct Choices {
  template <class T>
  using t = std::vector<T>;

  template <class T>
  static std::vector<T> return_(T value) {
    return {std::move(value)};
  }
  template <class T, class F>
  static auto bind(const std::vector<T>& choices, const F& f) {
    // choices[0] is only used for its type and never evaluated, so an empty list is fine and
    // yields an empty result.
    decltype(f(choices[0])) all;
    for (const T& choice : choices) std::ranges::move(f(choice), std::back_inserter(all));
    return all;
  }
};

TEST_F(Words, MapGoesOneLevelDownFromFirstToLast) {
  const term_t x = word("x", 4), y = word("y", 4), fresh = word("n", 4);
  const auto whole = ExtTerm::SliceStruct{B::Leaf<Slice::t>{Slice::build(fresh)}};
  // Offers each part unchanged or replaced by n. The replacement must be of the same kind as the
  // part, hence the three branches for a term, a block and a structure.
  const auto keep_or_replace = [&](const ExtTerm::t& part) -> std::vector<ExtTerm::t> {
    if (std::holds_alternative<ExtTerm::Term>(part)) return {part, ExtTerm::Term{fresh}};
    if (std::holds_alternative<ExtTerm::Block>(part)) return {part, ExtTerm::return_block(whole)};
    return {part, whole};
  };
  // Two parts with two choices give four results, and the part visited last changes fastest. In
  // the concatenation that is y, since the blocks run from the low end, where x lies. Mapping
  // stops one level down: (bvnot y) is replaced as a whole and never becomes (bvnot n).
  const std::pair<ExtTerm::t, const char*> cases[] = {
      {ExtTerm::of_term(BV::bvconcat({y, x})),
       "(concat y x), (concat n x), (concat y n), (concat n n)"},
      {ExtTerm::of_term(BV::bvor({x, BV::bvnot(y)})),
       "(bvor x (bvnot y)), (bvor x n), (bvor n (bvnot y)), (bvor n n)"},
      {ExtTerm::of_term(BV::bvextract(x, 1, 2)), "((_ extract 2 1) x), ((_ extract 2 1) n)"},
      {ExtTerm::of_term(BV::bvshl(x, y)), "(bvshl x y), (bvshl x n), (bvshl n y), (bvshl n n)"},
      {ExtTerm::Block{ExtTerm::of_term(BV::bvnot(x)), 2, 0},
       "((_ sign_extend 2) (bvnot x)), ((_ sign_extend 2) n)"},
  };
  for (const auto& [e, expected] : cases) {
    const auto variants = ExtTerm::MTerm<Choices>::map(keep_or_replace, e);
    EXPECT_EQ(flat(Format::pp_list(ExtTerm::pp), variants), expected);
  }
}

}  // namespace
}  // namespace ext_test
