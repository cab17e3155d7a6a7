// The binary interface: record layouts and exported symbols.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "library.hpp"

namespace {

// Four leading bytes, then size at 4 and data at 8, make up the sixteen bytes, so a moved or
// widened field fails the build instead of reaching callers already compiled against the old
// layout.
template <class Vector>
constexpr bool has_vector_layout = sizeof(Vector) == 16 && offsetof(Vector, size) == 4 &&
                                   offsetof(Vector, data) == 8;

static_assert(has_vector_layout<term_vector_t> && has_vector_layout<type_vector_t> &&
              has_vector_layout<qval_vector_t>);
static_assert(sizeof(qval_t) == 8 && alignof(qval_t) == 4 && offsetof(qval_t, node_tag) == 4);
// The fields step by four bytes up to type2 at 24. badval then starts at 32, a multiple of eight,
// and the record ends at 40.
static_assert(sizeof(error_report_t) == 40 && offsetof(error_report_t, line) == 4 &&
              offsetof(error_report_t, column) == 8 && offsetof(error_report_t, term1) == 12 &&
              offsetof(error_report_t, type1) == 16 && offsetof(error_report_t, term2) == 20 &&
              offsetof(error_report_t, type2) == 24 && offsetof(error_report_t, badval) == 32);
static_assert(sizeof(interpolation_context_t) == 32 &&
              offsetof(interpolation_context_t, ctx_B) == 8 &&
              offsetof(interpolation_context_t, interpolant) == 16 &&
              offsetof(interpolation_context_t, model) == 24);

// Reads until the pipe closes, and reports a non-zero exit as a failure while still returning the
// text. The character is held in an int so that a 0xFF byte is not taken for EOF.
std::string output_of(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  for (int c; (c = fgetc(pipe)) != EOF;) text += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return text;
}

std::set<std::string> declared_names() {
  std::ifstream header(NORVI_HEADER);
  std::set<std::string> names;
  for (std::string word; header >> word;) {
    const size_t end = word.find_first_of("(;");
    // Words are split at white space and cut at the first bracket or semicolon, so
    // "norvi_reset(void);" gives "norvi_reset". A name with a space before its bracket, or with a
    // star in front, would be missed.
    if (word.starts_with("norvi_") && end != word.npos) names.insert(word.substr(0, end));
  }
  // A type name followed by a semicolon passes the same filter, though no symbol stands behind it.
  names.erase("norvi_gen_mode_t");
  return names;
}

TEST(Interface, ExportsWhatTheHeaderDeclaresAndNoInternals) {
  std::istringstream symbols(
      output_of(NM " --dynamic --defined-only --just-symbols '" NORVI_LIBRARY "'"));
  std::set<std::string> exported;
  size_t polynomial_symbols = 0;
  for (std::string symbol; symbols >> symbol;) {
    // Counted apart because the header scan collects only norvi_ names. A symbol with any other
    // prefix lands in the exported set and breaks the comparison.
    if (symbol.starts_with("lp_")) {
      ++polynomial_symbols;
    } else {
      exported.insert(symbol);
    }
  }
  EXPECT_EQ(exported, declared_names());
  // The sets would still match if a function vanished from header and library together; the fixed
  // count of 373 notices that.
  EXPECT_EQ(exported.size(), 369u + 4);
  EXPECT_EQ(polynomial_symbols, 12u);
  EXPECT_TRUE(std::string(NORVI_LIBRARY).ends_with("/libnorvi.so.2.6"));
}

}  // namespace
