// Diagnostic messages, selected on the command line by section and verbosity, and the prefix under
// which dump files go.
#pragma once

#include <regex.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arg/arg.hpp"
#include "format/format.hpp"

namespace Tracing {

struct Pattern {
  std::shared_ptr<regex_t> expression;
  int verbosity = 0;
  bool step = false;
};

// From an extended POSIX expression. Throws std::invalid_argument if it is not one.
Pattern make(const std::string& text);

void parse_regexp(const std::string& text);
void parse_verbos(int level);
void parse_step();
void parse_filedump(const std::string& prefix);
std::vector<Arg::Option> options();

// Puts the patterns read so far into effect.
void compile();
// The first pattern in effect that matches somewhere in the name, or null.
const Pattern* route(const std::string& section);
const std::optional<std::string>& filedump();

inline constexpr std::string_view default_pause = "Pausing... press enter to continue";

// When stepping, waits for a line on standard input. The message is not shown.
void pause(bool step, Format::Formatter& out, std::string_view message = default_pause);
inline void flush(Format::Formatter& out, std::string_view message = default_pause) {
  pause(true, out, message);
}

template <class... Args>
void print(Format::Formatter& out, const std::string& section, int level, std::string_view format,
           const Args&... args) {
  const Pattern* pattern = route(section);
  if (!pattern || pattern->verbosity < level) return;
  Format::fprintf(out, format, args...);
  pause(pattern->step, out, "Pausing for " + section);
}

template <class... Args>
void iprint(const Args&...) {}

}  // namespace Tracing
