/*
 * Checks the spelling of an integer before its range, so that malformed text and overflow are told
 * apart.
 */
#include "smt2/numerals.hpp"

#include <charconv>
#include <optional>

#include "smt2/failure.hpp"

namespace Norvi2::SMT2 {
namespace {

// Nothing if the integer is too large.
std::optional<int64_t> value_of(const Format::Sexp& atom) {
  const std::string& text = atom.text();
  if (!atom.is_plain() || !is_integer(text)) {
    throw std::invalid_argument("not an integer: " + Format::to_string(atom));
  }
  int64_t value = 0;
  // The spelling is already checked, so the one failure left is overflow, as with
  // 9223372036854775808.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return {};
  return value;
}

}  // namespace

bool is_natural(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Drops at most one minus: a lone - leaves the empty text and --1 leaves -1, both refused.
bool is_integer(std::string_view text) { return is_natural(text.substr(text.starts_with('-'))); }

int64_t parse_integer(const Format::Sexp& atom) {
  if (const auto value = value_of(atom)) return *value;
  throw std::invalid_argument("integer too large: " + atom.text());
}

uint32_t parse_index(const Format::Sexp& atom, uint32_t max) {
  // An overflow becomes -1 and so gets the same range message as a negative index.
  const int64_t value = value_of(atom).value_or(-1);
  if (value < 0 || value > max) raise_smt2("%s is not between 0 and %i", atom.text(), max);
  return static_cast<uint32_t>(value);
}

}  // namespace Norvi2::SMT2
