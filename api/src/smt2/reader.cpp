/*
 * Splits script text into atoms and lists from left to right, without recursion. Atoms are
 * appended to one flat vector; an opening parenthesis notes how long that vector is, and the
 * closing one gathers everything after that mark into a list. What is left at the end are the
 * top-level expressions. Malformed text ends in a SyntaxError that carries its line and column.
 */
#include "smt2/reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <system_error>

#include "format/format.hpp"

namespace Norvi2::SMT2 {
namespace {

using Format::Sexp;

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool ends_atom(char c) {
  return is_blank(c) || c == '(' || c == ')' || c == ';' || c == '"' || c == '|';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::vector<Sexp> read() && {
    // The library takes C strings, and would see only the start of an atom that held one.
    if (const size_t null = text_.find('\0'); null != text_.npos) fail("null character", null);
    while (position_ < text_.size()) read_token();
    // With several lists open, the outermost is the one reported.
    if (!open_.empty()) fail("unclosed parenthesis", open_.front().position);
    return std::move(items_);
  }

 private:
  struct OpenList {
    size_t position;
    size_t first_item;
  };

  void read_token() {
    switch (const char c = text_[position_]) {
      case '(': return open_.push_back({position_++, items_.size()});
      case ')': return close_list();
      case '|': return add(Sexp::symbol(std::string(delimited("unclosed quoted symbol"))));
      case '"': return add(Sexp::string(string_literal()));
      // Without a further line break position_ becomes npos, which ends the loop in read.
      case ';': position_ = text_.find_first_of("\r\n", position_); return;
      default:
        if (!is_blank(c)) return add(Sexp::atom(std::string(plain_atom())));
        ++position_;
    }
  }

  void add(Sexp atom) { items_.push_back(std::move(atom)); }

  // For (a (b c)) the inner list opens with one item present. Its closing parenthesis finds a, b,
  // c, wraps the items from index 1 on and leaves a and (b c); the outer one then wraps both from
  // index 0.
  void close_list() {
    if (open_.empty()) fail("unexpected closing parenthesis", position_);
    const auto first = items_.begin() + static_cast<ptrdiff_t>(open_.back().first_item);
    Sexp list = Sexp::list({std::make_move_iterator(first), std::make_move_iterator(items_.end())});
    items_.erase(first, items_.end());
    items_.push_back(std::move(list));
    open_.pop_back();
    ++position_;
  }

  std::string_view plain_atom() {
    const size_t start = position_;
    while (position_ < text_.size() && !ends_atom(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }

  // What lies between the current character and its next occurrence.
  std::string_view delimited(const char* problem) {
    const size_t start = position_ + 1;
    const size_t end = text_.find(text_[position_], start);
    if (end == text_.npos) fail(problem, position_);
    position_ = end + 1;
    return text_.substr(start, end - start);
  }

  std::string string_literal() {
    // A doubled quote stands for one quote inside the literal. In "a""b" the character after the
    // first part is again a quote, so one is added and reading goes on from there, which gives
    // a"b.
    for (std::string literal;; literal += '"') {
      literal += delimited("unclosed string literal");
      if (!text_.substr(position_).starts_with('"')) return literal;
    }
  }

  [[noreturn]] void fail(const char* problem, size_t position) const {
    const std::string_view before = text_.substr(0, position);
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t line_start = before.rfind('\n') + 1;
    throw SyntaxError(problem, std::ranges::count(before, '\n') + 1, position - line_start + 1);
  }

  std::string_view text_;
  size_t position_ = 0;
  // Those of every list still open, outermost first.
  std::vector<Sexp> items_;
  std::vector<OpenList> open_;
};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string contents(const std::string& path) {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  std::string text;
  if (file) {
    char chunk[1 << 16];
    while (const size_t size = std::fread(chunk, 1, sizeof chunk, file.get())) {
      text.append(chunk, size);
    }
  }
  // fread returns 0 both at the end and on an error, so ferror has to tell them apart.
  if (!file || std::ferror(file.get()))
    throw std::system_error(errno, std::generic_category(), path);
  return text;
}

}  // namespace

SyntaxError::SyntaxError(const std::string& problem, size_t line, size_t column)
    : std::runtime_error(
          Format::asprintf("Syntax error at line %i, column %i: %s", line, column, problem)),
      line(line),
      column(column) {}

std::vector<Sexp> read_text(std::string_view text) { return Reader(text).read(); }

std::vector<Sexp> read_file(const std::string& path) { return read_text(contents(path)); }

}  // namespace Norvi2::SMT2
