// Printing within a frame, to each kind of destination, and reading back.
#include <sstream>

#include "library.hpp"
#include "reference/random_terms.hpp"

namespace {

using namespace reference;
using Text = Library;

// A final newline adds no extra empty line, and an empty text has no lines at all, which matters
// where lines are counted.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs the callback on a temporary file and reads back what reached it. The rewind flushes pending
// output and is also required by C between writing to a stream and reading from it.
template <class Print>
std::string written_by(Print print) {
  FILE* file = tmpfile();
  print(file);
  rewind(file);
  std::string text;
  // The character is held in an int, so that a byte of 0xff is not mistaken for EOF.
  for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(c);
  fclose(file);
  return text;
}

TEST_F(Text, CommonFormsPrintAsPeopleWriteThem) {
  // These texts are already in the printer's own form, so the comparison is with the exact input
  // and not merely with an equal term.
  for (const char* text : {"false", "-3/4", "0b00101", "(and p (not q))", "(< (+ (* 2 i) x) 0)",
                           "(+ (* i (^ j 2)) -1)", "(f (select (ite p (tuple i) (tuple j)) 1))"})
    EXPECT_EQ(show(parse(text)), text);
  const char* type = "(Fun Int (BitVec 8) (Tuple Bool Real))";
  EXPECT_EQ(take(norvi_type_to_string(norvi_parse_type(type), 80, 1, 0)), type);
  // A single token longer than the line is neither split nor cut: all 100,000 digits come out in a
  // frame 80 wide and 1 high.
  EXPECT_EQ(show(norvi_bvconst_one(100'000), 80, 1), "0b" + std::string(99'999, '0') + "1");
}

TEST_F(Text, StaysInsideItsFrameAndIsCutOnlyWhenItMustBe) {
  RandomTerms random(1, {Sort::Word, 3});
  for (uint32_t round = 0; round < 300; ++round) {
    // The three sizes cycle at different rates, so narrow and wide frames meet low and high ones.
    // Round 299, for instance, uses width 79, height 6 and offset 4.
    const uint32_t width = 50 + round % 30, height = 1 + round % 7, offset = round % 5;
    const term_t t = random.make({Sort::Bool}, 4).term;
    const std::string text = take(norvi_term_to_string(t, width, height, offset));
    // Printing at the same width with the default height tells how many lines the term needs. The
    // text must then have the smaller of that and the height, and end in dots exactly when
    // something was left out.
    const size_t needed = lines_of(show(t, width)).size();
    ASSERT_EQ(lines_of(text).size(), std::min<size_t>(needed, height)) << text;
    ASSERT_EQ(text.ends_with("..."), needed > height) << text;
    for (const std::string& line : lines_of(text)) {
      // The width is counted from the offset, so a line may reach column offset + width, and the
      // first line is indented like the rest.
      ASSERT_LE(line.size(), offset + width) << text;
      ASSERT_GE(line.find_first_not_of(' '), offset) << text;
    }
  }
  const term_t t = parse("(ite p (+ i j) x)");
  // A frame too small for its content still gives usable text: width 0 yields something that reads
  // back, and height 0 still shows a single name.
  EXPECT_EQ(parse(show(t, 0)), t);
  EXPECT_EQ(show(p, 0, 0), "p");
  // Adding the width to this offset leaves the 32-bit range, which must be reported and not wrap
  // around to a small column.
  EXPECT_FAILS(norvi_term_to_string(t, 80, 1, UINT32_MAX), nullptr, OUTPUT_ERROR);
}

TEST_F(Text, AnyNameReadsBack) {
  // Among these are keywords, numerals, delimiters, escapes and names with an exclamation mark,
  // any of which could be misread if printed bare.
  for (const char* name : {"", "a b", "a|b", "a\\", "x\ny\\n", "(", ";", "12", "-1", "0b1", "true",
                           "Int", "or", "let", "forall", "t!4", "tau!0", "s!1", "\xc3\xa9"}) {
    SCOPED_TRACE(name);
    // The sort carries the same name as the function or variable below, so the text also has to
    // keep names of types and of terms apart.
    const type_t sort = norvi_new_uninterpreted_type();
    norvi_set_type_name(sort, name);
    for (bool names_function : {false, true}) {
      const term_t g = norvi_new_uninterpreted_term(norvi_function_type1(sort, boolean));
      const term_t n = norvi_new_variable(sort);
      norvi_set_term_name(names_function ? g : n, name);
      // This subterm is large, contains the bound variable and occurs in both branches of the
      // outer term. However the printer writes the repetition, the reader must restore the same
      // handle.
      const term_t shared =
          norvi_ite(norvi_application1(g, n), parse("(> (+ i j (* i j) (* x x) (* x i)) 1000)"), p);
      const term_t t =
          norvi_forall(1, &n, norvi_ite(q, shared, norvi_eq(shared, parse("(= u v)"))));
      EXPECT_EQ(parse(show(t)), t) << show(t);
    }
  }
}

TEST_F(Text, NamesStandForTermsUnlessTheyHaveComeToMeanAnother) {
  // A conjunction is stored as a negated disjunction, so the negation of "both" is a plain
  // disjunction. It prints in full, while the conjunction itself still prints by name.
  const term_t both = named("both", norvi_and2(p, q)), sum = norvi_add(i, j);
  EXPECT_EQ(show(norvi_ite(norvi_not(both), i, j)), "(ite (or (not p) (not q)) i j)");
  EXPECT_EQ(show(norvi_or2(both, parse("(= u v)"))), "(or both (= u v))");
  // The name now denotes a new unknown, yet sum was built from the earlier one. Its text must not
  // simply say i, or reading it back would give a different term.
  declare("i", integer);
  EXPECT_EQ(parse(show(sum)), sum);
  EXPECT_EQ(show(i), "i");
}

TEST_F(Text, ModelsShowEveryKindOfValue) {
  const type_t colour = norvi_new_scalar_type(3);
  norvi_set_type_name(colour, "Colour");
  const term_t pair = declare("pair", norvi_tuple_type2(colour, boolean));
  const term_t from[] = {x, u, pair},
               to[] = {parse("-1/2"), parse("0x05"), parse("(tuple (const Colour 2) true)")};
  model_t* made = norvi_model_from_map(3, from, to);
  const std::string text = "(= x -1/2)\n(= u 0b00000101)\n(= pair (tuple (const Colour 2) true))";
  EXPECT_EQ(take(norvi_model_to_string(made, 80, 10, 0)), text);
  // With room for one line, the dots follow the first equation on that same line.
  EXPECT_EQ(take(norvi_model_to_string(made, 80, 1, 0)), "(= x -1/2) ...");
  EXPECT_EQ(written_by([&](FILE* file) { norvi_print_model(file, made); }), text + "\n");
  // The model was given nothing for f, so the 0 in the else part is a default, and the update adds
  // the single entry for 1.
  const term_t table = parse("(update f 1 2)");
  EXPECT_EQ(written_by([&](FILE* file) { norvi_print_term_values(file, made, 1, &table); }),
            "(= (update f 1 2) (function (1 -> 2) (else 0)))\n");

  model_t* found = nullptr;
  // No rational number squares to 2, so the value cannot print as a fraction. Its text begins with
  // the polynomial x^2 - 2 that it is a root of.
  ASSERT_EQ(norvi_check_formula(parse("(= (* x x) 2)"), nullptr, &found, nullptr), STATUS_SAT);
  EXPECT_TRUE(take(norvi_model_to_string(found, 80, 1, 0))
                  .starts_with("(= x (root-of (+ (* 1 (^ x 2)) -2) "));
}

TEST_F(Text, StreamsAndDescriptorsGetWholeLinesOrAnError) {
  const term_t terms[] = {p, q, parse("(f i)"), u}, broken[] = {p, NULL_TERM};
  // At width 8 "p q (f i)" would need 9 columns, so the third term starts a new line; the vertical
  // form puts one term on each. Both calls write to one file, through the stream and through its
  // descriptor, so the order holds only if the first flushes the stream. The array with a null
  // term fails before its valid first term is printed.
  EXPECT_EQ(written_by([&](FILE* file) {
              norvi_pp_term_array(file, 4, terms, 8, 9, 0, true);
              norvi_pp_term_array_fd(fileno(file), 2, terms, 8, 9, 1, false);
              EXPECT_FAILS(norvi_pp_term_array(file, 2, broken, 80, 9, 0, true), -1, INVALID_TERM);
              norvi_print_error_fd(fileno(file));
            }),
            "p q\n(f i) u\n p\n q\ninvalid term\n");
  EXPECT_FAILS(norvi_pp_term_fd(-1, p, 80, 1, 0), -1, OUTPUT_ERROR);
  // Each write to /dev/full fails for lack of space. Since stdio buffers, the failure surfaces
  // only on a flush, so it has to be noticed before the call returns.
  FILE* full = fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_FAILS(norvi_pp_type(full, byte, 80, 1, 0), -1, OUTPUT_ERROR);
  fclose(full);
}

}  // namespace
