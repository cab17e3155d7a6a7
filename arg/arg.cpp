/*
 * Reads the command line once from left to right, running the actions of each option as it is met
 * and collecting the other words. The main loop and the actions share one cursor, rest_, so an
 * action that needs a value simply takes the next word. Help and mistakes leave by exception, and
 * what earlier options did by then is not undone.
 */
#include "arg/arg.hpp"

#include <algorithm>
#include <charconv>

namespace Arg {
namespace {

class Parser {
 public:
  Parser(std::span<const std::string> arguments, std::span<const Option> options, std::string usage)
      : rest_(arguments), options_(options), usage_(std::move(usage)) {}

  std::vector<std::string> run() {
    std::vector<std::string> anonymous;
    while (!rest_.empty()) {
      const std::string& argument = take();
      // A lone "-" or a negative number counts as an option here, but not where an option takes it
      // as its argument.
      if (argument.starts_with('-'))
        apply(argument);
      else
        anonymous.push_back(argument);
    }
    return anonymous;
  }

 private:
  void apply(const std::string& key) {
    if (key == "-help" || key == "--help") throw Help(listing());
    const auto option = std::ranges::find(options_, key, &Option::key);
    if (option == options_.end()) refuse("unknown option '" + key + "'");
    // Each Int or String action takes a word of its own, so a row with two of them reads two.
    for (const Action& action : option->actions)
      std::visit([&](const auto& act) { perform(key, act); }, action);
  }

  void perform(const std::string&, const Flag& act) { act(); }
  void perform(const std::string& key, const String& act) { act(argument_of(key)); }
  void perform(const std::string& key, const Int& act) {
    const std::string& text = argument_of(key);
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing "12x" yields 12 without an error but stops before the end, so both tests are needed.
    if (error != std::errc() || stop != end)
      refuse("wrong argument '" + text + "'; option '" + key + "' expects an integer");
    act(value);
  }

  const std::string& argument_of(const std::string& key) {
    if (rest_.empty()) refuse("option '" + key + "' needs an argument");
    return take();
  }

  const std::string& take() {
    const std::string& first = rest_.front();
    rest_ = rest_.subspan(1);
    return first;
  }

  [[noreturn]] void refuse(const std::string& why) const { throw Bad(why + ".\n" + listing()); }

  std::string listing() const {
    std::string text = usage_ + '\n';
    for (const Option& option : options_) text += "  " + option.key + ' ' + option.help + '\n';
    return text + "  -help, --help \tDisplays this list of options\n";
  }

  std::span<const std::string> rest_;
  std::span<const Option> options_;
  std::string usage_;
};

}  // namespace

std::vector<std::string> parse(std::span<const std::string> arguments,
                               std::span<const Option> options, const std::string& usage) {
  return Parser(arguments, options, usage).run();
}

}  // namespace Arg
