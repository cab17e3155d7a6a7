/*
 * Pins down needs_bars with two lists of names, one that can be written bare and one that can't.
 */
#include "format/symbol.hpp"

#include <gtest/gtest.h>

namespace Format {
namespace {

TEST(Symbol, BarsExactlyWhereSmtLibNeedsThem) {
  // These lie close to the names that need bars. A sign before a letter is fine, a leading dot is
  // fine even before a digit, and Let differs from the reserved word by its capital.
  for (const char* name :
       {"x", "trig1", "name1", "y!1", "x3", "tpure_5", "pure_x", "true", "not", "bvadd", "Int",
        "a.b", "-", "-a", ".5", "~!@$%^&*_-+=<>.?/", "letter", "Let", "par2"}) {
    EXPECT_FALSE(needs_bars(name)) << name;
  }
  // A leading digit needs bars, and so does a sign followed by a digit or by a dot and a digit,
  // although .5 alone does not. The rest are empty, contain a character that a bare symbol may not
  // have, such as the two bytes outside ASCII, or are reserved words and command names. A keyword
  // or command missing from the table behind needs_bars would be printed bare and read back as
  // something else.
  for (const char* name : {"",
                           "0",
                           "-1",
                           "+2",
                           "-1/2",
                           "-.5",
                           "1.5",
                           "2x",
                           "a b",
                           "a;b",
                           "(",
                           ")",
                           "#b1",
                           "#x1",
                           "a\"b",
                           ":k",
                           "'",
                           "\xc3\xa9",
                           "a\tb",
                           "!",
                           "_",
                           "as",
                           "BINARY",
                           "DECIMAL",
                           "HEXADECIMAL",
                           "NUMERAL",
                           "STRING",
                           "exists",
                           "forall",
                           "let",
                           "match",
                           "par",
                           "assert",
                           "check-sat",
                           "declare-fun",
                           "get-model",
                           "pop",
                           "push",
                           "reset",
                           "set-option",
                           "get-unsat-assumptions"}) {
    EXPECT_TRUE(needs_bars(name)) << name;
  }
}

}  // namespace
}  // namespace Format
