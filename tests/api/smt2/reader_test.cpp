#include "smt2/reader.hpp"

#include <gtest/gtest.h>

#include <system_error>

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

TEST(Reader, ListsNest) {
  EXPECT_EQ(to_string(Format::Sexp::list(read_text("(a(b ())c) d(e)"))), "((a (b ()) c) d (e))");
}

TEST(Reader, ErrorsSayWhereTheyAre) {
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
  EXPECT_THROW(read_file("/no/such/script.smt2"), std::system_error);
  EXPECT_THROW(read_file("/"), std::system_error);
}

}  // namespace
}  // namespace Norvi2::SMT2
