// The tree of a game. A level stands for the negated body of a quantifier, so that a model of it is
// a counter-example to that quantifier.
#pragma once

#include <memory>
#include <vector>

#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe {

struct Level {
  struct Forall {
    // Stands for the quantified formula in the parent.
    term_t name;
    // Equal to the sub-level's ground formula: holding it true asks for a counter-example.
    term_t trig;
    // Asserts `trig` and nothing else.
    Ext::Context::t context;
    std::shared_ptr<const Level> sublevel;
  };

  int id;
  // The ground formula and the existentials of the whole subtree.
  term_t formula;
  // The variables of the enclosing levels.
  Terms ancestors;
  // The level's own variables, and every constant of its subtree.
  Terms free_vars;
  // The last one met comes first.
  std::vector<Forall> foralls;

  static void pp(Format::Formatter& out, const Level& level);
  static void pp_foralls(Format::Formatter& out, const std::vector<Forall>& foralls);
  static void pp_forall(Format::Formatter& out, const Forall& forall);

  // These free the contexts of the whole subtree.
  static void free(const Level& level);
  static void free_forall(const Forall& forall);
};

// The quantifiers still to visit in a depth-first walk that enters only the levels it is told to.
class PendingForalls {
 public:
  // Its quantifiers come next, in their order.
  void enter(const Level& level);
  // Null when none is left.
  const Level::Forall* next();

 private:
  std::vector<const Level::Forall*> stack_;
};

}  // namespace qe
