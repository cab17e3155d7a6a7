/*
 * Cuts text into tokens, one for each call of next, and spells symbols so that they read back.
 * Characters are consumed through take alone, which keeps line and column in step with the
 * remaining text. is_plain_symbol shares its character tests with next, and between_bars mirrors
 * the escapes of read_quoted, so reading and spelling must change together.
 */
#include "text/lexer.hpp"

#include <algorithm>

namespace norvi {
namespace {

bool is_blank(char c) { return c == ' ' || ('\t' <= c && c <= '\r'); }
bool is_delimiter(char c) { return is_blank(c) || c == '(' || c == ')' || c == '|' || c == ';'; }

bool starts_numeral(std::string_view word) {
  // A lone sign is a symbol, so - is an operator while -5 is a numeral. The word must not be
  // empty.
  const size_t first = word.size() > 1 && (word[0] == '-' || word[0] == '+');
  return '0' <= word[first] && word[first] <= '9';
}

}  // namespace

char Lexer::take() {
  const char c = rest_.front();
  rest_.remove_prefix(1);
  line_ += c == '\n';
  column_ = c == '\n' ? 1 : column_ + 1;
  return c;
}

void Lexer::skip_blanks() {
  for (bool in_comment = false; !rest_.empty(); take()) {
    // The newline ends the comment and is then skipped as a blank.
    in_comment = rest_[0] == ';' || (in_comment && rest_[0] != '\n');
    if (!in_comment && !is_blank(rest_[0])) return;
  }
}

void Lexer::read_quoted(Token& token) {
  token.kind = Token::QuotedSymbol;
  while (!rest_.empty()) {
    const char c = take();
    if (c == '|') return;
    const bool is_escape = c == '\\' && !rest_.empty();
    const char meant = is_escape ? take() : c;
    token.text += is_escape && meant == 'n' ? '\n' : meant;
  }
  throw token.failure(INVALID_TOKEN);
}

Token Lexer::next() {
  skip_blanks();
  Token token{.line = line_, .column = column_};
  if (rest_.empty()) return token;
  switch (const char first = take()) {
    case '(': token.kind = Token::Open; break;
    case ')': token.kind = Token::Close; break;
    case '|': read_quoted(token); break;
    default:
      token.text = first;
      while (!rest_.empty() && !is_delimiter(rest_[0])) token.text += take();
      token.kind = starts_numeral(token.text) ? Token::Numeral : Token::Symbol;
  }
  return token;
}

bool is_plain_symbol(std::string_view text) {
  return !text.empty() && !starts_numeral(text) && std::ranges::none_of(text, is_delimiter);
}

std::string between_bars(std::string_view text) {
  std::string quoted = "|";
  for (char c : text) {
    // A raw newline would break the line, so it becomes a backslash and n, which read_quoted turns
    // back.
    if (c == '|' || c == '\\' || c == '\n') quoted += '\\';
    quoted += c == '\n' ? 'n' : c;
  }
  return quoted + '|';
}

}  // namespace norvi
