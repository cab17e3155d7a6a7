// Games of the form "for all y there is an x with lit(x, y, a)", one for each row of the tables of
// invertibility conditions, in each of the literal's forms. Where the inner level's condition is
// again a shape with a row, each level eliminates its variable by its row and the game ends in a
// handful of checks, however wide the words.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program.hpp"

namespace {

using Word = uint64_t;

struct Width {
  int bits;

  Word mask() const { return bits == 64 ? ~Word{0} : (Word{1} << bits) - 1; }
  // The slices that the shapes take of x and y.
  int half() const { return std::max(1, bits / 2); }
  int64_t signed_value(Word v) const {
    return bits == 64 ? static_cast<int64_t>(v)
                      : static_cast<int64_t>(v << (64 - bits)) >> (64 - bits);
  }
  std::string sort(int n) const { return "(_ BitVec " + std::to_string(n) + ")"; }
};

// The side that holds x, as written in a script and as computed.
struct Shape {
  std::string name;
  std::function<std::string(Width)> text;
  std::function<Word(Width, Word x, Word y)> value;
  // At 32 and 64 bits alike, for each form in order: sat (s) or unsat (u). Judged once by two other
  // solvers, and where both ran out of time, by hand: a = 1 for "x urem y != a", and a = ~0 for
  // "y udiv x = a", with x = 0.
  std::string wide_answers;
  // The width of a, if it is not that of x and y.
  bool is_half = false;
};

Word udiv(Width w, Word s, Word t) { return t == 0 ? w.mask() : s / t; }
Word urem(Word s, Word t) { return t == 0 ? s : s % t; }
Word shl(Width w, Word s, Word t) { return t >= Word(w.bits) ? 0 : (s << t) & w.mask(); }
Word lshr(Width w, Word s, Word t) { return t >= Word(w.bits) ? 0 : s >> t; }
Word ashr(Width w, Word s, Word t) {
  const int64_t v = w.signed_value(s);
  return static_cast<Word>(t >= Word(w.bits) ? (v < 0 ? -1 : 0) : v >> t) & w.mask();
}

std::vector<Shape> shapes() {
  const auto fixed = [](std::string text) { return [text](Width) { return text; }; };
  return {
      {"x", fixed("x"), [](Width, Word x, Word) { return x; }, "ssssssssss"},
      {"y udiv x", fixed("(bvudiv y x)"), [](Width w, Word x, Word y) { return udiv(w, y, x); },
       "ssssssssss"},
      {"x udiv y", fixed("(bvudiv x y)"), [](Width w, Word x, Word y) { return udiv(w, x, y); },
       "ussussssss"},
      {"y urem x", fixed("(bvurem y x)"), [](Width, Word x, Word y) { return urem(y, x); },
       "sssssussss"},
      {"x urem y", fixed("(bvurem x y)"), [](Width, Word x, Word y) { return urem(x, y); },
       "sssssussss"},
      {"y shl x", fixed("(bvshl y x)"), [](Width w, Word x, Word y) { return shl(w, y, x); },
       "sssssussss"},
      {"x shl y", fixed("(bvshl x y)"), [](Width w, Word x, Word y) { return shl(w, x, y); },
       "sssssussss"},
      {"y lshr x", fixed("(bvlshr y x)"), [](Width w, Word x, Word y) { return lshr(w, y, x); },
       "sssssussss"},
      {"x lshr y", fixed("(bvlshr x y)"), [](Width w, Word x, Word y) { return lshr(w, x, y); },
       "sssssussss"},
      {"y ashr x", fixed("(bvashr y x)"), [](Width w, Word x, Word y) { return ashr(w, y, x); },
       "ussusussss"},
      {"x ashr y", fixed("(bvashr x y)"), [](Width w, Word x, Word y) { return ashr(w, x, y); },
       "ssssssssss"},
      {"3 mul x",
       [](Width w) {
         return "(bvmul (_ bv" + std::to_string(3 & w.mask()) + " " + std::to_string(w.bits) +
                ") x)";
       },
       [](Width w, Word x, Word) { return (3 * x) & w.mask(); }, "ssssssssss"},
      {"slice", [](Width w) { return "((_ extract " + std::to_string(w.half() - 1) + " 0) x)"; },
       [](Width w, Word x, Word) { return x & Width{w.half()}.mask(); }, "ssssssssss", true},
      {"x and y", fixed("(bvand x y)"), [](Width, Word x, Word y) { return x & y; }, "sssssussss"},
      {"x or y", fixed("(bvor x y)"), [](Width, Word x, Word y) { return x | y; }, "sssussssss"},
      {"concat",
       [](Width w) {
         return "(concat ((_ extract " + std::to_string(w.half() - 1) + " 0) x) ((_ extract " +
                std::to_string(w.bits - 1) + " " + std::to_string(w.half()) + ") y))";
       },
       [](Width w, Word x, Word y) {
         const int low = w.bits - w.half();
         return ((x & Width{w.half()}.mask()) << low) | lshr(w, y, w.half());
       },
       "usssssssss"},
  };
}

struct Form {
  std::string name;
  std::string text;  // With U for the side and A for the other.
  std::function<bool(Width, Word u, Word a)> holds;
};

std::vector<Form> forms() {
  const auto s = [](Width w, Word v) { return w.signed_value(v); };
  return {
      {"u = a", "(= U A)", [](Width, Word u, Word a) { return u == a; }},
      {"u != a", "(distinct U A)", [](Width, Word u, Word a) { return u != a; }},
      {"u >=u a", "(bvuge U A)", [](Width, Word u, Word a) { return u >= a; }},
      {"u <u a", "(bvult U A)", [](Width, Word u, Word a) { return u < a; }},
      {"a >=u u", "(bvuge A U)", [](Width, Word u, Word a) { return a >= u; }},
      {"a <u u", "(bvult A U)", [](Width, Word u, Word a) { return a < u; }},
      {"u >=s a", "(bvsge U A)", [s](Width w, Word u, Word a) { return s(w, u) >= s(w, a); }},
      {"u <s a", "(bvslt U A)", [s](Width w, Word u, Word a) { return s(w, u) < s(w, a); }},
      {"a >=s u", "(bvsge A U)", [s](Width w, Word u, Word a) { return s(w, a) >= s(w, u); }},
      {"a <s u", "(bvslt A U)", [s](Width w, Word u, Word a) { return s(w, a) < s(w, u); }},
  };
}

// Games that take more than a few checks. Where y occurs more than once in the inner level's
// condition, the outer level takes many: for the shift by x a number that grows with the width
// (some 200 and 550 at 64 bits), and for the quotient by x few but slow ones (22, and 25 s, at 64
// bits). A concatenation compared by order has no row, and goes through the values of its half.
bool is_long_game(const Shape& shape, const Form& form) {
  if (shape.name == "y udiv x") return form.name == "u = a";
  if (shape.name == "y ashr x") return form.name == "u <u a" || form.name == "a >=u u";
  if (shape.name == "concat") return form.name == "u <u a" || form.name == "a >=u u";
  return false;
}

struct Entry {
  const Shape& shape;
  const Form& form;
  size_t index;

  std::string wide_answer() const { return shape.wide_answers.at(index) == 's' ? "sat" : "unsat"; }

  std::string name() const { return form.name + " with u = " + shape.name; }

  std::string claim(Width w, const std::string& a) const {
    std::string text = form.text;
    text.replace(text.find('U'), 1, shape.text(w));
    text.replace(text.find('A'), 1, a);
    return "(forall ((y " + w.sort(w.bits) + ")) (exists ((x " + w.sort(w.bits) + ")) " + text +
           "))";
  }

  std::string declaration(Width w, const std::string& a) const {
    return "(declare-const " + a + " " + w.sort(shape.is_half ? w.half() : w.bits) + ")";
  }

  bool brute_force(Width w) const {
    const Word a_mask = shape.is_half ? Width{w.half()}.mask() : w.mask();
    const Width literal_width = shape.is_half ? Width{w.half()} : w;
    for (Word a = 0; a <= a_mask; ++a) {
      const auto has_x = [&](Word y) {
        for (Word x = 0; x <= w.mask(); ++x)
          if (form.holds(literal_width, shape.value(w, x, y), a)) return true;
        return false;
      };
      bool all = true;
      for (Word y = 0; all && y <= w.mask(); ++y) all = has_x(y);
      if (all) return true;
    }
    return false;
  }
};

std::vector<Entry> entries() {
  static const std::vector<Shape> all_shapes = shapes();
  static const std::vector<Form> all_forms = forms();
  std::vector<Entry> result;
  for (const Shape& shape : all_shapes)
    for (size_t i = 0; i < all_forms.size(); ++i) result.push_back({shape, all_forms[i], i});
  return result;
}

class Inversion : public Program, public testing::WithParamInterface<int> {};

TEST_P(Inversion, AgreesWithBruteForce) {
  const Width w{GetParam()};
  std::string script = "(set-logic BV)";
  std::string expected;
  int count = 0;
  for (const Entry& entry : entries()) {
    if (entry.shape.name == "concat" && w.bits == 1) continue;
    const std::string a = "a" + std::to_string(count++);
    script += "(push 1)" + entry.declaration(w, a) + "(assert " + entry.claim(w, a) +
              ")(check-sat)(pop 1)\n";
    expected += entry.brute_force(w) ? "sat\n" : "unsat\n";
  }
  EXPECT_EQ(answers(script), expected);
}

INSTANTIATE_TEST_SUITE_P(SmallWidths, Inversion, testing::Range(1, 5));

class WideInversion : public Program, public testing::WithParamInterface<int> {};

// Counted in the checks of the trace, which values would take billions of.
TEST_P(WideInversion, AnswersRightlyInAFewChecks) {
  const Width w{GetParam()};
  std::filesystem::create_directories(directory_ / "good");
  for (const Entry& entry : entries()) {
    if (is_long_game(entry.shape, entry.form)) continue;
    const std::string script = "(set-logic BV)" + entry.declaration(w, "a") + "(assert " +
                               entry.claim(w, "a") + ")(check-sat)";
    write("a.smt2", script);
    // A game that walks through values must fail here, and soon.
    const Outcome outcome = run("a.smt2 -filedump .", "ulimit -t 30 &&");
    ASSERT_EQ(outcome.status, 0) << entry.name() << "\n" << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with(entry.wide_answer() + "\n")) << entry.name() << "\n"
                                                                     << outcome.out;
    const std::string trace = read("good/a.trace.smt2");
    int checks = 0;
    for (size_t at = trace.find("(check-sat"); at != std::string::npos;
         at = trace.find("(check-sat", at + 1))
      ++checks;
    EXPECT_LE(checks, 20) << entry.name();
  }
}

INSTANTIATE_TEST_SUITE_P(Words, WideInversion, testing::Values(32, 64));

class Alternations : public Program {};

// Each level below the top eliminates its variable by a row, the middle one from the inner one's
// condition; a Boolean or a narrower word on top changes nothing.
TEST_F(Alternations, EndWhateverTheWidth) {
  const std::pair<std::string, std::string> games[] = {
      {"(forall ((y $W)) (exists ((x $W)) (= (bvor x y) a)))", "sat"},
      {"(forall ((y $W)) (exists ((x $W)) (bvuge a (bvor x y))))", "sat"},
      {"(forall ((y $W)) (exists ((x $W)) (= (concat ((_ extract $L 0) x) ((_ extract $H $M) y)) "
       "a)))",
       "unsat"},
      {"(forall ((p Bool)) (exists ((y $W)) (forall ((x $W)) (= (bvadd x y) a))))", "unsat"},
      {"(forall ((z (_ BitVec 16))) (exists ((y $W)) (forall ((x $W)) (= (bvadd x y) a))))",
       "unsat"},
  };
  for (const int bits : {16, 32, 64}) {
    const Width w{bits};
    const std::pair<std::string, std::string> names[] = {
        {"$W", w.sort(bits)},
        {"$L", std::to_string(w.half() - 1)},
        {"$H", std::to_string(bits - 1)},
        {"$M", std::to_string(w.half())},
    };
    for (const auto& [claim, answer] : games) {
      std::string text = claim;
      for (const auto& [name, value] : names)
        for (size_t at; (at = text.find(name)) != std::string::npos;)
          text.replace(at, name.size(), value);
      write("a.smt2",
            "(set-logic BV)(declare-const a " + w.sort(bits) + ")(assert " + text + ")(check-sat)");
      const Outcome outcome = run("a.smt2", "ulimit -t 30 &&");
      EXPECT_EQ(outcome.out, answer + "\n") << text;
    }
  }
}

// With y = 0 the remainder is 0, with y = 1 it is 1: no a serves both. The divisor takes only
// multiples of 8, so the condition for a divisor of any value says nothing here.
TEST_F(Alternations, ARestrictedPartIsNotSolvedAsAFreeOne) {
  write("a.smt2",
        "(set-logic BV)(declare-const a (_ BitVec 6))(assert (forall ((y (_ BitVec 6))) (exists "
        "((x (_ BitVec 3))) (= (bvurem y (concat x #b000)) a))))(check-sat)");
  EXPECT_EQ(run("a.smt2", "ulimit -t 30 &&").out, "unsat\n");
}

}  // namespace
