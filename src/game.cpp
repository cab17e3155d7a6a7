/*
 * Splits a formula at its quantifiers into a tree of levels. A Draft stands for one level: open
 * starts the level of its next quantifier, finish turns a complete draft into a Game, and attach
 * folds that Game into the draft above. Game::process keeps the drafts in progress on a stack of
 * its own, so nested quantifiers do not deepen the call stack. An attach has to come before the
 * next open on the same draft, because it fills in the entry that open added last.
 */
#include "qe/game.hpp"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "support/rewrite.hpp"

namespace qe {
namespace {

using Term = Checked::Term;
using Type = Checked::Type;

// Both run on from one game to the next, so that no two constants of a run share a name.
int counter = 0;
int bound_counter = 1;

template <class List>
void prepend(std::deque<term_t>& list, const List& front) {
  list.insert(list.begin(), front.begin(), front.end());
}

Terms to_terms(const std::deque<term_t>& list) { return {list.begin(), list.end()}; }

// The library takes such a sort to be infinite, whereas a model may give it a single element.
bool involves_uninterpreted_sort(type_t root) {
  for (std::vector<type_t> pending{root}; !pending.empty();) {
    const type_t type = pending.back();
    pending.pop_back();
    if (Type::is_uninterpreted(type)) return true;
    for (type_t child : Type::children(type)) pending.push_back(child);
  }
  return false;
}

term_t fresh_bound(type_t type) {
  return Ext::Term::new_uninterpreted(type, "y!" + std::to_string(bound_counter++));
}

term_t fresh_boolean(const std::string& prefix) {
  return Ext::Term::new_uninterpreted(Type::bool_(), prefix + std::to_string(counter));
}

// Written out in full, a term with sharing can be exponentially long.
void pp_briefly(Format::Formatter& out, term_t t) { Ext::Term::pph(5, out, t); }

// Each once, from left to right.
Terms outermost_quantifiers(term_t formula) {
  Terms found;
  rewrite(formula, {.before = [&](term_t t) -> std::optional<term_t> {
            switch (Term::constructor(t)) {
              case NORVI_LAMBDA_TERM: throw CannotTreat(t);
              case NORVI_FORALL_TERM: return found.emplace_back(t);
              default: return std::nullopt;
            }
          }});
  return found;
}

// A level whose quantifiers are being abstracted one after the other.
class Draft {
 public:
  Draft(Terms ancestors, const Terms& own, term_t formula)
      : formula_(formula), ancestors_(std::move(ancestors)), scope_(own) {
    Utils::print("process", 5, "@[<v2>Traversing term@,%a@]@,", Ext::Term::pp, formula);
    scope_.insert(scope_.end(), ancestors_.begin(), ancestors_.end());
    prepend(free_vars_, own);
  }

  // An entry exists from open onwards, so this is already true while the last sub-level is in
  // progress. Game::process asks only the innermost draft, whose entries are all attached by then.
  bool is_complete() const { return foralls_.size() == quantifiers_.size(); }

  // The sub-level of the next quantifier, to be handed back to `attach` once it is complete.
  Draft open() {
    const term_t quantifier = quantifiers_[foralls_.size()];
    ++counter;
    const term_t trig = fresh_boolean("trig");
    const term_t name = fresh_boolean("name");
    Utils::print("process", 5, "@[<2>Abstracting as %a formula @,%a@]@,", Ext::Term::pp, name,
                 Ext::Term::pp, quantifier);
    names_.emplace(quantifier, name);
    foralls_.push_back({name, trig, nullptr, nullptr});

    Terms variables = Term::children(quantifier);
    const term_t body = variables.back();
    variables.pop_back();
    Substitution fresh;
    Terms own;
    for (term_t variable : variables) {
      const type_t type = Term::type_of_term(variable);
      if (involves_uninterpreted_sort(type)) throw CannotTreat(quantifier);
      fresh.emplace_back(variable, own.emplace_back(fresh_bound(type)));
    }
    std::ranges::reverse(own);
    // A universal is refuted by values that make its body false, so the sub-level is about the
    // negated body, with fresh constants in place of the bound variables.
    return Draft(scope_, own, Term::not1(Term::subst_term(fresh, body)));
  }

  void attach(const Ext::Config::t& config, const Game& below) {
    Level::Forall& forall = foralls_.back();
    forall.context = Ext::Context::malloc(config);
    Ext::Context::assert_formula(forall.context, forall.trig);
    forall.sublevel = below.top_level;

    // Each prepend goes in front of the previous one, so the list reads: the sub-level's
    // variables, the name, the trigger, then what was there before.
    prepend(free_vars_, Terms{forall.name, forall.trig});
    prepend(free_vars_, below.top_level->free_vars);
    // For a first quantifier over x with body p(x), below.ground is not p(y!1). This line then
    // gives name1 or not p(y!1), and the definition further down is trig1 = not p(y!1).
    existentials_.push_front(Term::or2(forall.name, below.ground));
    prepend(existentials_, below.existentials);
    trigger_defs_.push_front(Term::eq(forall.trig, below.ground));
    prepend(trigger_defs_, below.trigger_defs);
  }

  // Moves the draft's parts out, so the draft is spent; Game::process removes it at once.
  Game finish() && {
    Game game{ground(), to_terms(existentials_), to_terms(trigger_defs_), nullptr};
    // The entries were added in formula order, while the constraints of a later quantifier stand
    // in front. Reversing puts both in the same order.
    std::ranges::reverse(foralls_);
    game.top_level = std::make_shared<const Level>(
        Level{id_, Term::and2(game.ground, Term::andN(game.existentials)), std::move(ancestors_),
              to_terms(free_vars_), std::move(foralls_)});
    return game;
  }

 private:
  term_t ground() const {
    if (names_.empty()) return formula_;
    return rewrite(formula_, {.before = [&](term_t t) {
                     const auto name = names_.find(t);
                     return name == names_.end() ? std::nullopt : std::optional(name->second);
                   }});
  }

  // open raises the counter just before it builds the sub-draft, so the sub-level with id 3
  // belongs to trig3 and name3.
  int id_ = counter;
  term_t formula_;
  Terms ancestors_;
  Terms scope_;
  // Initialised from formula_, which must therefore be declared earlier.
  Terms quantifiers_ = outermost_quantifiers(formula_);
  std::unordered_map<term_t, term_t> names_;
  std::vector<Level::Forall> foralls_;
  std::deque<term_t> free_vars_, existentials_, trigger_defs_;
};

}  // namespace

CannotTreat::CannotTreat(term_t binder)
    : std::runtime_error(Format::asprintf("CannotTreat(%a)", pp_briefly, binder)), binder(binder) {}

Game Game::process(const Ext::Config::t& config, const Terms& vars, term_t formula) {
  std::deque<Draft> path;
  path.emplace_back(Terms{}, vars, formula);
  // For a quantifier over x that contains one over y, the drafts are opened as top, x, y and
  // finished as y, x, top.
  while (true) {
    while (!path.back().is_complete()) path.push_back(path.back().open());
    Game game = std::move(path.back()).finish();
    path.pop_back();
    if (path.empty()) return game;
    path.back().attach(config, game);
  }
}

void Game::pp(Format::Formatter& out, const Game& game) {
  Format::fprintf(
      out, "@[<v>@[<2>Ground:@ %a@]@,@[<2>Existentials:@ @[<v>%a@]@]@,@[<v 2>Levels:@,%a@]@]",
      Ext::Term::pp, game.ground, Utils::pp_spaced(Ext::Term::pp), game.existentials, Level::pp,
      *game.top_level);
}

}  // namespace qe
