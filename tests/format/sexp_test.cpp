/*
 * Checks how S-expressions are built, told apart, printed and released. Printing has two routes,
 * pp_sexp for layout in boxes and to_string for plain text, and short expressions must come out
 * the same from both. The last test builds a very deep tree to show that no operation on it is
 * bounded by the call stack.
 */
#include "format/sexp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "format/format.hpp"

namespace Format {
namespace {

TEST(Sexp, AtomsAreWrittenAsTheyWereMade) {
  // An atom's text is written unchanged, even where it would not read back as one atom or looks
  // like format notation. Symbols get bars where they need them, and strings have their inner
  // quotes doubled.
  const Sexp s = Sexp::list({Sexp::atom("a b"), Sexp::list(), Sexp::atom("|\""), Sexp::atom("@%")});
  EXPECT_EQ(asprintf("%a", pp_sexp, s), "(a b () |\" @%)");
  EXPECT_EQ(to_string(s), "(a b () |\" @%)");

  const Sexp names = Sexp::list({Sexp::symbol("a b"), Sexp::symbol("x"), Sexp::symbol("0"),
                                 Sexp::symbol("let"), Sexp::symbol(""), Sexp::symbol("a\\")});
  EXPECT_EQ(asprintf("%a", pp_sexp, names), R"((|a b| x |0| |let| || |a\|))");
  EXPECT_EQ(to_string(names), R"((|a b| x |0| |let| || |a\|))");
  EXPECT_TRUE(names.items()[0].is_quoted());
  EXPECT_TRUE(names.items()[1].is_plain());
  // Nothing can escape a bar between bars, so such a name has no written form.
  EXPECT_THROW(Sexp::symbol("a|b"), std::invalid_argument);

  const Sexp strings =
      Sexp::list({Sexp::string("say \"hi\""), Sexp::string("|"), Sexp::string("")});
  EXPECT_EQ(asprintf("%a", pp_sexp, strings), R"(("say ""hi""" "|" ""))");
  EXPECT_EQ(to_string(strings), R"(("say ""hi""" "|" ""))");
}

TEST(Sexp, OnlyAPlainAtomIsAKeyword) {
  EXPECT_TRUE(Sexp::atom("_").is_atom("_"));
  EXPECT_FALSE(Sexp::symbol("_").is_atom("_"));
  EXPECT_FALSE(Sexp::string("_").is_atom("_"));
  EXPECT_FALSE(Sexp::list().is_plain());
}

TEST(Sexp, LongListsFillTheirLines) {
  const std::string w(30, 'w');
  // Continuation lines start one column in, behind the parenthesis. Two words reach column 62, and
  // a third would reach 93.
  EXPECT_EQ(asprintf("%a", pp_sexp, Sexp::list(std::vector(3, Sexp::atom(w)))),
            "(" + w + " " + w + "\n " + w + ")");
}

TEST(Sexp, AnyDepthIsCopiedPrintedAndReleased) {
  constexpr int depth = 100'000;
  Sexp deep = Sexp::atom("x");
  Sexp half;
  // Each round adds two lists, the new level and an empty one beside it, hence 2 * depth closing
  // parentheses. Alternating the side puts the deep child both first and last.
  for (int i = 0; i < depth; ++i) {
    if (i == depth / 2) half = deep;
    deep = i % 2 ? Sexp::list({deep, Sexp::list()}) : Sexp::list({Sexp::list(), deep});
  }
  const std::string text = asprintf("%a", pp_sexp, deep);
  EXPECT_EQ(std::ranges::count(text, ')'), 2 * depth);
  // Indenting by one more column for each level would make the text grow with the square of the
  // depth and exceed this bound.
  EXPECT_LT(text.size(), 200u * depth);
  // Releasing the whole must leave the inner half intact. It was taken after 50,000 rounds of two
  // lists each, so it has exactly depth closing parentheses.
  deep = Sexp();
  EXPECT_EQ(std::ranges::count(to_string(half), ')'), depth);
}

}  // namespace
}  // namespace Format
