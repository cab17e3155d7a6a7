/*
 * Checks the box layout, the conversions and the flushing of the formatter by comparing exact
 * output. Most tests format into a string with asprintf. The last two attach a Formatter to a
 * stream, because they look at what has been written part way through and at whether writing
 * failed.
 */
#include "format/format.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace Format {
namespace {

void pp_int(Formatter& out, int n) { fprintf(out, "%i", n); }

TEST(Format, EachKindOfBoxBreaksItsOwnWay) {
  const std::string w(30, 'w');
  // The box opens at column 2, behind the marker, and its own offset is added there: <v 2>
  // continues at column 4 and <hv1> at column 3. Two long words end at column 63 and three would
  // end at column 94, so <hov> breaks before the third word, <hv1> breaks at both places, and <h>
  // runs on.
  const struct {
    std::string box, when_short, when_long;
  } cases[] = {
      {"<h>", "> a b c", "> " + w + " " + w + " " + w},
      {"<v>", "> a\n  b\n  c", "> " + w + "\n  " + w + "\n  " + w},
      {"<v 2>", "> a\n    b\n    c", "> " + w + "\n    " + w + "\n    " + w},
      {"<hv1>", "> a b c", "> " + w + "\n   " + w + "\n   " + w},
      {"<hov>", "> a b c", "> " + w + " " + w + "\n  " + w},
      {"<2>", "> a b c", "> " + w + " " + w + "\n    " + w},
  };
  for (const auto& [box, when_short, when_long] : cases) {
    const std::string format = "> @[" + box + "%s@ %s@ %s@]";
    EXPECT_EQ(asprintf(format, "a", "b", "c"), when_short) << box;
    EXPECT_EQ(asprintf(format, w, w, w), when_long) << box;
  }
}

TEST(Format, OnlyAStructuralBoxReturnsToItsIndentation) {
  const std::string w(40, 'w');
  const std::string inner = "(" + w + "\n  " + w;
  // The closing parenthesis would fit behind the second word, which ends at column 42. The plain
  // box breaks all the same, since that brings the line back to its own indentation, while <hov>
  // breaks for lack of room alone.
  EXPECT_EQ(asprintf("@[@[<2>(%s@ %s@]@,)@]", w, w), inner + "\n)");
  EXPECT_EQ(asprintf("@[<hov>@[<2>(%s@ %s@]@,)@]", w, w), inner + ")");
}

TEST(Format, ArgumentsAreNeverNotation) {
  // Text from an argument is written as it stands, whether it comes through %s or from a function
  // given to %t. The notation in it opens no box and flushes nothing.
  EXPECT_EQ(asprintf("%s %i%% @@ %t", "@[%s@,%!", -3, [](Formatter& out) { out.text("@]"); }),
            "@[%s@,%! -3% @ @]");
}

TEST(Format, ListsTakeTheirStyle) {
  const std::vector numbers{1, 2, 3};
  EXPECT_EQ(asprintf("@[<v>%a@]", pp_list(pp_int), numbers), "1,\n2,\n3");
  // The three strings of a style are notation themselves: the box opened by the first is closed by
  // the second, and the third separates the items.
  EXPECT_EQ(asprintf("%a", pp_list(pp_int, {"@[[", "]@]", ";@ "}), numbers), "[1; 2; 3]");
}

TEST(Format, MismatchedArgumentsAreRefused) {
  // The three calls have too few arguments, one of the wrong kind, and one too many.
  EXPECT_THROW(asprintf("%s"), std::invalid_argument);
  EXPECT_THROW(asprintf("%s", 1), std::invalid_argument);
  EXPECT_THROW(asprintf("none", 1), std::invalid_argument);
}

TEST(Format, FlushingWritesEverythingAndKeepsBoxesOpen) {
  std::ostringstream stream;
  Formatter out(stream);
  fprintf(out, "@[<v>@[sat@]@,%!");
  EXPECT_EQ(stream.str(), "sat\n");
  // The box opened before the flush still governs these breaks. The second closing mark has no box
  // left to close and must do no harm, which run_script relies on after a script that succeeds.
  fprintf(out, "a@,b@,@]@]%!line@,%!");
  EXPECT_EQ(stream.str(), "sat\na\nb\nline\n");
}

TEST(Format, AFullDeviceIsNoticed) {
  // The device can be opened but refuses what is written to it, so the failure shows up after the
  // flush and not before.
  std::ofstream stream("/dev/full");
  Formatter out(stream);
  EXPECT_FALSE(out.failed());
  fprintf(out, "sat%!");
  EXPECT_TRUE(out.failed());
}

}  // namespace
}  // namespace Format
