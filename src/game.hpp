// Turns a quantified formula into quantifier-free constraints and a tree of levels. Each universal
// subformula gives way to a Boolean name; the library has no other kind of quantifier.
#pragma once

#include <memory>
#include <stdexcept>

#include "qe/level.hpp"

namespace qe {

// A lambda, or a quantifier over a sort whose size is unknown.
struct CannotTreat : std::runtime_error {
  explicit CannotTreat(term_t binder);

  term_t binder;
};

struct Game {
  // The formula with names in place of its outermost quantifiers.
  term_t ground;
  // For each quantifier at any depth: either its name holds, or its variables refute it.
  Terms existentials;
  // For each quantifier at any depth: its trigger holds exactly if its variables refute it.
  Terms trigger_defs;
  std::shared_ptr<const Level> top_level;

  // `vars` become the top level's own; `config` is that of every sub-level's context.
  static Game process(const Ext::Config::t& config, const Terms& vars, term_t formula);
  static void pp(Format::Formatter& out, const Game& game);
};

}  // namespace qe
