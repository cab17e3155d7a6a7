/*
 * Feeds literal text to read_text and read_file, and compares the atoms and lists that come back,
 * their printed form, or the error thrown. The tests of names and printing go through to_string as
 * well, so reader and writer must agree on when a symbol needs bars. The tests keep no state
 * between them.
 */
#include "smt2/reader.hpp"

#include <gtest/gtest.h>

#include <random>
#include <system_error>

#include "format/symbol.hpp"

namespace Norvi2::SMT2 {
namespace {

using namespace std::string_view_literals;

TEST(Reader, AtomsFollowTheStandardsLexicalRules) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"; only | a \" comment (", {}},
      {"a;|\nb\r\n\t#x1F", {"a", "b", "#x1F"}},
      {"|x y| || |;(\"\n|", {"x y", "", ";(\"\n"}},
      {R"(|a\| b)", {"a\\", "b"}},
      {R"("a|b" "say ""hi""" "" "\" c)", {"a|b", "say \"hi\"", "", "\\", "c"}},
      {"a|b|\"c\"d", {"a", "b", "c", "d"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> atoms;
    for (const Format::Sexp& atom : read_text(text)) atoms.push_back(atom.text());
    EXPECT_EQ(atoms, expected) << text;
  }
}

TEST(Reader, ASymbolIsQuotedOnlyIfItMustBeAndAStringStaysAString) {
  const auto read = Format::Sexp::list(
      read_text(R"(x |x| |0| "0" 0 |a b| "a b" || "" |true| |let| "say ""hi""" |a"b|)"));
  EXPECT_EQ(to_string(read), R"((x x |0| "0" 0 |a b| "a b" || "" true |let| "say ""hi""" |a"b|))");
}

TEST(Reader, EveryNameReadsBackAsWritten) {
  std::vector<std::string> names = {"", "0", "-1", "let", "_", "!", "assert", "true", "#b1"};
  std::mt19937 random(7);
  const std::string alphabet = "ab0_;( )\"#:.-!\\\t\nl";
  // Names have zero to five characters, and the fixed seed makes a failure repeatable. The
  // alphabet has no bar because Sexp::symbol throws on one.
  for (int round = 0; round < 2000; ++round) {
    std::string name;
    for (size_t n = random() % 6; n > 0; --n) name += alphabet[random() % alphabet.size()];
    names.push_back(name);
  }
  for (const std::string& name : names) {
    // The comment begins right behind the name, so a name that ran on past its end would swallow
    // it and the final x, and the count would not be 2.
    const auto read = read_text(to_string(Format::Sexp::symbol(name)) + ";\nx");
    ASSERT_EQ(read.size(), 2u) << name;
    EXPECT_EQ(read[0].text(), name);
    EXPECT_EQ(read[0].is_quoted(), Format::needs_bars(name)) << name;
  }
}

TEST(Reader, ListsNest) {
  EXPECT_EQ(to_string(Format::Sexp::list(read_text("(a(b ())c) d(e)"))), "((a (b ()) c) d (e))");
}

TEST(Reader, ErrorsSayWhereTheyAre) {
  // An unclosed parenthesis is reported at the outermost one still open: column 3 in the first
  // case, not the inner one at column 6. The sv suffix keeps the null character and what follows
  // it in the text.
  const std::pair<std::string_view, std::string> cases[] = {
      {"(a)\n  (b (c", "line 2, column 3: unclosed parenthesis"},
      {"(a))", "line 1, column 4: unexpected closing parenthesis"},
      {"\n\n(a |b)", "line 3, column 4: unclosed quoted symbol"},
      {"(echo \"b)", "line 1, column 7: unclosed string literal"},
      {"(1\0x)"sv, "line 1, column 3: null character"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      read_text(text);
      ADD_FAILURE() << text;
    } catch (const SyntaxError& error) {
      EXPECT_EQ(error.what(), "Syntax error at " + expected);
    }
  }
}

TEST(Reader, AnUnreadableFileIsNotAnEmptyScript) {
  // On Linux a directory can be opened for reading and fails when it is read, so the second path
  // covers a later failure than the first.
  EXPECT_THROW(read_file("/no/such/script.smt2"), std::system_error);
  EXPECT_THROW(read_file("/"), std::system_error);
}

}  // namespace
}  // namespace Norvi2::SMT2
