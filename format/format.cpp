/*
 * Interprets the format notation as calls on a Formatter. Plain text is passed on in runs up to
 * the next @ or %, and each two-character directive is then carried out at once. At a conversion
 * that the caller asked for, scanning stops and the rest of the format goes back, so that the
 * caller can print its argument and resume there.
 */
#include "format/format.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Format::detail {
namespace {

[[noreturn]] void malformed(std::string_view format) {
  throw std::invalid_argument("Format: bad notation or arguments in \"" + std::string(format) +
                              '"');
}

Box box_named(std::string_view name) {
  if (name == "h") return Box::h;
  if (name == "v") return Box::v;
  if (name == "hv") return Box::hv;
  if (name == "hov") return Box::hov;
  if (!name.empty()) malformed(name);
  return Box::structural;
}

// Opens the box that the text after "@[" describes, and returns what follows the description.
std::string_view open_box(Formatter& out, std::string_view format) {
  if (!format.starts_with('<')) {
    out.open_box(Box::structural);
    return format;
  }
  const size_t end = format.find('>');
  if (end == format.npos) malformed(format);
  // In "<hov 1>" this is 4, which gives the name "hov"; in "<2>" it is 1, which leaves the name
  // empty.
  const size_t name_end = format.find_first_of(" 0123456789>");
  int indent = 0;
  // Without a number, as in "<v>", nothing is parsed and the indentation stays 0.
  std::from_chars(&format[format.find_first_not_of(' ', name_end)], &format[end], indent);
  out.open_box(box_named(format.substr(1, name_end - 1)), indent);
  return format.substr(end + 1);
}

}  // namespace

std::string_view print_until(Formatter& out, std::string_view format,
                             std::string_view conversions) {
  std::string_view rest = format;
  for (;;) {
    const size_t plain = std::min(rest.find_first_of("@%"), rest.size());
    if (plain > 0) out.text(rest.substr(0, plain));
    const std::string_view directive = rest.substr(plain, 2);
    rest.remove_prefix(plain + directive.size());
    // If an argument is still waiting, the end of the format is a mismatch, which the next test
    // rejects.
    if (directive.empty() && conversions.empty()) return rest;
    if (directive.size() < 2) malformed(format);
    if (directive[0] == '%' && conversions.find(directive[1]) != conversions.npos) return rest;

    if (directive == "@[") {
      rest = open_box(out, rest);
    } else if (directive == "@]") {
      out.close_box();
    } else if (directive == "@," || directive == "@ ") {
      out.break_hint(directive == "@ " ? 1 : 0);
    } else if (directive == "%!") {
      out.flush();
    } else if (directive[0] == directive[1]) {
      out.text(directive.substr(1));
    } else {
      // A conversion that does not suit the argument ends here too, such as %d for a string.
      malformed(format);
    }
  }
}

}  // namespace Format::detail
