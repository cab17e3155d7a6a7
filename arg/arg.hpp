// Command-line options as a table, so that a library can contribute rows of its own. An option
// acts as soon as it is met.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Arg {

// A flag takes nothing from the command line; the others take one argument each.
using Flag = std::function<void()>;
using Int = std::function<void(int)>;
using String = std::function<void(const std::string&)>;
using Action = std::variant<Flag, Int, String>;

struct Option {
  std::string key;
  std::vector<Action> actions;
  std::string help;
};

// Each holds the whole text to show, usage included.
struct Help : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns the anonymous arguments in order. Throws Help on -help and --help, Bad on a mistake.
std::vector<std::string> parse(std::span<const std::string> arguments,
                               std::span<const Option> options, const std::string& usage);

}  // namespace Arg
