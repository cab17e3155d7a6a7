/*
 * Rewrites a term from the leaves up, with an explicit stack in place of recursion. `enter` either
 * settles a term at once or pushes a frame for it, and `run` rebuilds a frame's term once all its
 * children have results. The results last for one call, so two sets of rules never mix.
 */
#include "support/rewrite.hpp"

#include <algorithm>
#include <unordered_map>

#include "support/utils.hpp"

namespace qe {
namespace {

using Term = Checked::Term;

Terms children_of(High::termstruct& view) {
  Terms children;
  for (const term_t* slot : High::slots_of(view)) children.push_back(*slot);
  return children;
}

class Rewriter {
 public:
  explicit Rewriter(const Rewriting& rules) : rules_(rules) {}

  term_t run(term_t root) {
    enter(root);
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (frame.next < frame.children.size()) {
        // The push may move every frame, so `next` advances first and `frame` is not used
        // afterwards.
        enter(frame.children[frame.next++]);
      } else {
        const term_t rebuilt = rebuild(frame);
        results_.emplace(frame.term, rules_.after ? rules_.after(rebuilt) : rebuilt);
        stack_.pop_back();
      }
    }
    return results_.at(root);
  }

 private:
  struct Frame {
    term_t term;
    High::termstruct view;
    // Reads `view`, which therefore has to be declared above it.
    Terms children = children_of(view);
    size_t next = 0;
  };

  void enter(term_t t) {
    if (results_.contains(t)) return;
    // A replacement is final: it is neither entered nor passed to `after`.
    if (const auto replacement = rules_.before ? rules_.before(t) : std::nullopt)
      results_.emplace(t, *replacement);
    else
      stack_.push_back({t, Term::reveal(t)});
  }

  term_t rebuild(const Frame& frame) const {
    const auto result = [&](term_t child) { return results_.at(child); };
    // If no child changed, the old term is returned and nothing is built.
    if (std::ranges::equal(frame.children, frame.children, {}, result)) return frame.term;
    return Term::build(Term::map(result, frame.view));
  }

  const Rewriting& rules_;
  std::vector<Frame> stack_;
  std::unordered_map<term_t, term_t> results_;
};

}  // namespace

term_t rewrite(term_t root, const Rewriting& rules) { return Rewriter(rules).run(root); }

}  // namespace qe
