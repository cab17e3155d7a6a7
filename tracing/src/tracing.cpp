/*
 * Keeps the trace patterns and dump prefix given on the command line, and finds the pattern that
 * governs a section. Option handlers fill the list one after another, and `compile` then fixes how
 * much of it lookups see.
 */
#include "tracing/tracing.hpp"

#include <iostream>
#include <limits>
#include <stdexcept>

namespace Tracing {
namespace {

// In command-line order. The last is the one being read, and the first `compiled` are in effect.
std::vector<Pattern> routes;
size_t compiled = 0;
std::optional<std::string> dump_prefix;

// `regfree` releases only what the expression holds inside; the structure itself came from `new`.
void release(regex_t* expression) {
  regfree(expression);
  delete expression;
}

}  // namespace

Pattern make(const std::string& text) {
  auto expression = std::make_unique<regex_t>();
  // If compilation fails, the unique pointer frees the structure, and `release`, with its
  // `regfree`, is never attached to it.
  if (regcomp(expression.get(), text.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
    throw std::invalid_argument("Not a regular expression: " + text);
  return {.expression = {expression.release(), release}};
}

void parse_regexp(const std::string& text) { routes.push_back(make(text)); }

// Sets the level of the latest pattern, which is why -trace lists `parse_regexp` first.
void parse_verbos(int level) {
  if (!routes.empty()) routes.back().verbosity = level;
}

void parse_step() {
  if (!routes.empty()) routes.back().step = true;
}

void parse_filedump(const std::string& prefix) { dump_prefix = prefix; }

std::vector<Arg::Option> options() {
  return {
      {"-trace",
       {parse_regexp, parse_verbos},
       "trace pattern with verbosity level (default is: don't trace anything)"},
      {"-step", {parse_step}, "step through last trace (default is false)"},
      {"-filedump",
       {parse_filedump},
       "Dump file in case of error: if so, give path prefix (default is no file dump)"},
  };
}

void compile() { compiled = routes.size(); }

// The first match decides, even if its verbosity is too low and a later match would allow the
// message. The pointer refers into `routes`, so parsing another pattern can invalidate it.
const Pattern* route(const std::string& section) {
  for (const Pattern& pattern : std::span(routes).first(compiled))
    if (regexec(pattern.expression.get(), section.c_str(), 0, nullptr, 0) == 0) return &pattern;
  return nullptr;
}

const std::optional<std::string>& filedump() { return dump_prefix; }

void pause(bool step, Format::Formatter& out, std::string_view) {
  if (!step) return;
  // Makes pending output visible before the wait blocks.
  out.flush();
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace Tracing
