// Walks over the shared graph of a term. They keep their own stack, so depth is no concern.
#pragma once

#include <vector>

#include "terms/term.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// Calls `visit` on each subterm that is not `done`, children first. Visiting must make a term
/// done; the walk does not look below a term that is.
template <class Done, class Visit>
void walk_post_order(Term root, Done done, Visit visit) {
  if (done(root)) return;
  struct Frame {
    Term term;
    uint32_t next_child;
  };
  std::vector<Frame> stack{{root, 0}};
  while (!stack.empty()) {
    auto& [term, next_child] = stack.back();
    const TermSpan children = term.children();
    while (next_child < children.size() && done(children[next_child])) ++next_child;
    if (next_child < children.size()) {
      stack.push_back({children[next_child++], 0});
    } else {
      visit(term);
      stack.pop_back();
    }
  }
}

/// Calls `enter` on each subterm not yet `seen`, parents first, and goes below it if that
/// returns true.
template <class Enter>
void walk_pre_order(TermSpan roots, TermSet& seen, Enter enter) {
  Terms stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    const Term t = stack.back();
    stack.pop_back();
    if (seen.insert(t) && enter(t))
      stack.insert(stack.end(), t.children().rbegin(), t.children().rend());
  }
}

}  // namespace norvi
