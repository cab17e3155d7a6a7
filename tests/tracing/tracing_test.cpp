/*
 * Checks how command-line options select messages and when printing waits for a key. Patterns are
 * shared by the whole process and take effect only on `compile`, so the steps within the first
 * test depend on their order.
 */
#include "tracing/tracing.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

std::string traced(const std::string& section, int level) {
  std::ostringstream text;
  Format::Formatter out(text);
  Tracing::print(out, section, level, "level %i%!", level);
  return text.str();
}

TEST(Tracing, PatternsSelectMessagesAndStep) {
  // The first -step comes before any pattern and changes nothing; the second belongs to ^game$. Of
  // the two dump prefixes the later wins.
  const std::vector<std::string> arguments = {"-step",     "-trace", "sol(ve|d)", "3",
                                              "-trace",    "^game$", "1",         "-step",
                                              "-filedump", "out",    "-filedump", "other"};
  Arg::parse(arguments, Tracing::options(), "");
  EXPECT_EQ(traced("solve", 1), "");
  Tracing::compile();
  EXPECT_EQ(Tracing::filedump(), "other");

  std::istringstream keyboard("first\nsecond\n");
  std::streambuf* const real = std::cin.rdbuf(keyboard.rdbuf());
  EXPECT_EQ(traced("resolved", 3), "level 3");
  EXPECT_EQ(traced("resolved", 4), "");
  EXPECT_EQ(traced("games", 0), "");
  EXPECT_EQ(traced("game", 1), "level 1");
  std::cin.rdbuf(real);
  std::string unread;
  keyboard >> unread;
  // Only the message for "game" stepped, so just one line was consumed; "resolved" matched a
  // pattern without stepping.
  EXPECT_EQ(unread, "second");
}

TEST(Tracing, RefusesAMalformedPattern) {
  EXPECT_THROW(Tracing::make("a("), std::invalid_argument);
}

}  // namespace
