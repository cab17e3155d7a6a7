// Rewriting of a term that visits a shared subterm once and survives any depth.
#pragma once

#include <functional>
#include <optional>

#include "support/ext.hpp"

namespace qe {

struct Rewriting {
  // Asked on the way down, from left to right. A term that it replaces is not entered.
  std::function<std::optional<term_t>(term_t)> before = {};
  // Applied on the way up, to a term whose children have been rewritten.
  std::function<term_t(term_t)> after = {};
};

term_t rewrite(term_t root, const Rewriting& rules);

}  // namespace qe
