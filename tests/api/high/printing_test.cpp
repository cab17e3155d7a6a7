/*
 * Checks the printers of types, terms, models, values and errors under each error policy. The
 * stream form and the descriptor form each write to a temporary file, which is read back and must
 * hold the same text. That text is then compared with the string form, which lacks the final
 * newline, or its lines are counted against the height of the frame.
 */
#include <algorithm>

#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Printing);

std::string written_by(auto print) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(tmpfile(), fclose);
  ok(print(file.get()));
  // Reading would otherwise start where the writing ended.
  rewind(file.get());
  std::string text;
  // c is an int so that EOF stays distinct from the byte 255.
  for (int c; (c = fgetc(file.get())) != EOF;) text += char(c);
  return text;
}

/// What a printer writes to a stream, which its twin must write to a descriptor.
std::string written(auto to_stream, auto to_descriptor, const auto&... arguments) {
  // Each form gets a file of its own, so buffered stream output and direct descriptor output never
  // mix.
  const std::string text = written_by([&](FILE* f) { return to_stream(f, arguments...); });
  EXPECT_EQ(written_by([&](FILE* f) { return to_descriptor(fileno(f), arguments...); }), text);
  return text;
}

int lines(const std::string& text) { return std::ranges::count(text, '\n'); }

Terms named_integers(int count) {
  Terms all;
  for (int i = 0; i < count; ++i)
    all.push_back(API::Term::new_uninterpreted(norvi_int_type(), "x" + std::to_string(i)));
  return all;
}

TYPED_TEST(Printing, TypesAndTermsReadBackWhereverTheyAreWritten) {
  using A = Make<TypeParam>;
  using PP = typename A::PP;
  const Terms xs = named_integers(2);
  const type_t type = API::Type::func({norvi_bv_type(3)}, norvi_real_type());
  const term_t t = norvi_arith_lt_atom(xs[0], xs[1]);
  // Parsing must give back the very same handle, not merely a term that looks alike.
  EXPECT_EQ(ok(A::Type::parse(ok(PP::type_string(type)))), type);
  EXPECT_EQ(ok(A::Term::parse(ok(PP::term_string(t)))), t);
  EXPECT_EQ(written(PP::type_file, PP::type_fd, type, std::nullopt),
            ok(PP::type_string(type)) + "\n");
  EXPECT_EQ(written(PP::term_file, PP::term_fd, t, std::nullopt), ok(PP::term_string(t)) + "\n");
  // The flag chooses the layout: true sets the terms side by side, false puts one on each line.
  EXPECT_EQ(written(PP::terms_file, PP::terms_fd, xs, true, std::nullopt), "x0 x1\n");
  EXPECT_EQ(written(PP::terms_file, PP::terms_fd, xs, false, std::nullopt), "x0\nx1\n");
}

TYPED_TEST(Printing, OnlyModelsAndValuesEscapeTheDefaultFrame) {
  using PP = typename Make<TypeParam>::PP;
  const Terms xs = named_integers(30);
  model_t* m = API::Model::empty();
  for (term_t x : xs) API::Model::set_int(m, x, 7);
  // The second number is the height, so each printer given this frame stops after 5 lines.
  const display short_frame{40, 5, 0};
  // Without a frame, 30 terms are cut to the default 10 lines, while the model and the values
  // below keep all 30.
  EXPECT_EQ(lines(written(PP::terms_file, PP::terms_fd, xs, false, std::nullopt)), 10);
  EXPECT_EQ(lines(written(PP::terms_file, PP::terms_fd, xs, false, short_frame)), 5);
  EXPECT_EQ(lines(written(PP::model_file, PP::model_fd, m, std::nullopt)), 30);
  EXPECT_EQ(lines(written(PP::model_file, PP::model_fd, m, short_frame)), 5);
  EXPECT_EQ(lines(written(PP::term_values_file, PP::term_values_fd, m, xs, std::nullopt)), 30);
  EXPECT_EQ(lines(written(PP::term_values_file, PP::term_values_fd, m, xs, short_frame)), 5);
  // The string form of a model does obey the default height. The added newline closes its last
  // line so that it counts.
  EXPECT_EQ(lines(ok(PP::model_string(m)) + "\n"), 10);
}

TYPED_TEST(Printing, ANullStringIsNeverRead) {
  using A = Make<TypeParam>;
  EXPECT_EQ(FAILURE_OF(A::PP::term_string(NULL_TERM)),
            kChecks<TypeParam> ? "`INVALID_TERM" : "String is null pointer");
  EXPECT_NE(FAILURE_OF(A::Term::Names::to_name(integer())), "none");
}

TYPED_TEST(Printing, TheLastErrorStaysAfterItIsPrinted) {
  using ErrorPrint = typename Make<TypeParam>::ErrorPrint;
  const std::string calm = ok(ErrorPrint::string());
  norvi_not(NULL_TERM);
  const std::string message = ok(ErrorPrint::string());
  EXPECT_NE(message, calm);
  // By now the error has been printed as a string, to a stream and to a descriptor, and its code
  // must still stand.
  EXPECT_EQ(written(ErrorPrint::print, ErrorPrint::print_fd), message + "\n");
  EXPECT_EQ(Error::code(), INVALID_TERM);
}

}  // namespace
}  // namespace Norvi2::High
