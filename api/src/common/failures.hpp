// The failures that belong to no layer in particular.
#pragma once

#include <stdexcept>
#include <string>

namespace Norvi2::Common {

/// A failure that has only a message.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Not_found : std::exception {
  const char* what() const noexcept override { return "Not_found"; }
};

/// A case that must not occur. Unlike assert(), it is raised in every build and can be caught.
struct Assert_failure : std::logic_error {
  Assert_failure(const std::string& file, int line, int column)
      : std::logic_error("Assert_failure(\"" + file + "\", " + std::to_string(line) + ", " +
                         std::to_string(column) + ")") {}
};

}  // namespace Norvi2::Common
