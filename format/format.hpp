// Formats drive a Formatter in a compact notation. Only the format is read as notation, never an
// argument, so a symbol may hold any character.
//
//   @[  @[<2>  @[<v>  @[<hov 1>   open a box (h, v, hv, hov, else structural), indented so much
//   @]                            close it
//   @,  "@ "                      break hints of no space and of one
//   %s  %i  %d                    a string, an integer
//   %a                            a printer, then a value: printer(formatter, value)
//   %t                            a printer of nothing: printer(formatter)
//   %!                            flush
//   @@  %%                        the character itself
#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "format/formatter.hpp"

namespace Format {

namespace detail {

// Prints the format up to and excluding its next argument, which must be of one of these
// conversions, and returns the rest. With no conversions, no argument may remain.
std::string_view print_until(Formatter& out, std::string_view format, std::string_view conversions);

template <class Printer, class Value = void, class... Rest>
inline constexpr bool prints_next = std::invocable<const Printer&, Formatter&, const Value&>;
template <class Printer>
inline constexpr bool prints_next<Printer> = false;

}  // namespace detail

// Throws std::invalid_argument if the arguments do not match the format.
inline void fprintf(Formatter& out, std::string_view format) {
  detail::print_until(out, format, "");
}

template <class First, class... Rest>
void fprintf(Formatter& out, std::string_view format, const First& first, const Rest&... rest) {
  if constexpr (detail::prints_next<First, Rest...>) {
    format = detail::print_until(out, format, "a");
    [&](const auto& value, const auto&... others) {
      first(out, value);
      Format::fprintf(out, format, others...);
    }(rest...);
  } else {
    if constexpr (std::integral<First>) {
      format = detail::print_until(out, format, "id");
      out.text(std::to_string(first));
    } else if constexpr (std::convertible_to<const First&, std::string_view>) {
      format = detail::print_until(out, format, "s");
      out.text(first);
    } else {
      format = detail::print_until(out, format, "t");
      first(out);
    }
    Format::fprintf(out, format, rest...);
  }
}

template <class... Args>
void printf(std::string_view format, const Args&... args) {
  Format::fprintf(std_formatter(), format, args...);
}

template <class... Args>
void eprintf(std::string_view format, const Args&... args) {
  Format::fprintf(err_formatter(), format, args...);
}

template <class... Args>
std::string asprintf(std::string_view format, const Args&... args) {
  std::ostringstream stream;
  Formatter out(stream);
  Format::fprintf(out, format, args...);
  out.flush();
  return stream.str();
}

// Formats without arguments.
struct ListStyle {
  std::string_view start = "";
  std::string_view stop = "";
  std::string_view sep = ",@ ";
};

// The printer, for "%a", of any range of what `element` prints.
template <class Printer>
auto pp_list(Printer element, ListStyle style = {}) {
  return [element = std::move(element), style](Formatter& out, const auto& range) {
    Format::fprintf(out, style.start);
    std::string_view before;
    for (const auto& item : range) {
      Format::fprintf(out, std::exchange(before, style.sep));
      element(out, item);
    }
    Format::fprintf(out, style.stop);
  };
}

}  // namespace Format
