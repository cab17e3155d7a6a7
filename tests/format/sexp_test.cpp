#include "format/sexp.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "format/format.hpp"

namespace Format {
namespace {

TEST(Sexp, AtomsAreQuotedOnlyOnRequest) {
  const Sexp s = Sexp::list({Sexp::atom("a b"), Sexp::list(), Sexp::atom("|\""), Sexp::atom("@%")});
  EXPECT_EQ(asprintf("%a", pp_sexp, s), "(a b () |\" @%)");
  EXPECT_EQ(asprintf("%a", pp_sexp_quoted, s), R"((|a b| () "|""" @%))");
  EXPECT_EQ(to_string(s), R"((|a b| () "|""" @%))");
}

TEST(Sexp, LongListsFillTheirLines) {
  const std::string w(30, 'w');
  EXPECT_EQ(asprintf("%a", pp_sexp, Sexp::list(std::vector(3, Sexp::atom(w)))),
            "(" + w + " " + w + "\n " + w + ")");
}

TEST(Sexp, AnyDepthIsCopiedPrintedAndReleased) {
  constexpr int depth = 100'000;
  Sexp deep = Sexp::atom("x");
  Sexp half;
  for (int i = 0; i < depth; ++i) {
    if (i == depth / 2) half = deep;
    deep = i % 2 ? Sexp::list({deep, Sexp::list()}) : Sexp::list({Sexp::list(), deep});
  }
  const std::string text = asprintf("%a", pp_sexp, deep);
  EXPECT_EQ(std::ranges::count(text, ')'), 2 * depth);
  EXPECT_LT(text.size(), 200u * depth);
  deep = Sexp();
  EXPECT_EQ(std::ranges::count(to_string(half), ')'), depth);
}

}  // namespace
}  // namespace Format
