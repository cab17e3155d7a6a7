/*
 * Prints and frees the tree of levels. Printing recurses from a level through its quantifiers to
 * their sub-levels, while freeing walks the same tree with the explicit stack of PendingForalls,
 * so its depth does not use up the call stack.
 */
#include "qe/level.hpp"

namespace qe {

void Level::pp(Format::Formatter& out, const Level& level) {
  const auto pp_terms = Utils::pp_spaced(Ext::Term::pp);
  Format::fprintf(out,
                  "@[<v>Level id: %i@,%i ancestors' variables: @[<hov>%a@]@,"
                  "%i free variables: @[<hov>%a@]%a@]",
                  level.id, level.ancestors.size(), pp_terms, level.ancestors,
                  level.free_vars.size(), pp_terms, level.free_vars, pp_foralls, level.foralls);
}

void Level::pp_foralls(Format::Formatter& out, const std::vector<Forall>& foralls) {
  if (foralls.empty()) return;
  Format::fprintf(out, "@,@[<v2>%i ∀-formula(e) / sub-level(s):@,%a@]", foralls.size(),
                  Utils::pp_spaced(pp_forall), foralls);
}

void Level::pp_forall(Format::Formatter& out, const Forall& forall) {
  Format::fprintf(out, "@[<v 2>%a opens sub-level@,%a@]", Ext::Term::pp, forall.name, pp,
                  *forall.sublevel);
}

// A level holds no context of its own, so the one used for the root is left to the caller. The
// levels themselves stay readable during the walk, as only contexts are freed.
void Level::free(const Level& level) {
  PendingForalls pending;
  pending.enter(level);
  while (const Forall* forall = pending.next()) {
    Ext::Context::free(forall->context);
    pending.enter(*forall->sublevel);
  }
}

void Level::free_forall(const Forall& forall) {
  Ext::Context::free(forall.context);
  free(*forall.sublevel);
}

// Pushed backwards, so that the first quantifier is popped first. The stack points into the
// level's vector, which must neither change nor go away before the walk ends.
void PendingForalls::enter(const Level& level) {
  for (size_t i = level.foralls.size(); i-- > 0;) stack_.push_back(&level.foralls[i]);
}

const Level::Forall* PendingForalls::next() {
  if (stack_.empty()) return nullptr;
  const Level::Forall* forall = stack_.back();
  stack_.pop_back();
  return forall;
}

}  // namespace qe
