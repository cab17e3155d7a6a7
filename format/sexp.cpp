/*
 * Writes s-expressions and releases them with loops over explicit state, since deep nesting would
 * exhaust the call stack. One traversal, walk, reports each atom, opening, gap and closing in
 * written order; pp_sexp turns these events into boxes and break hints, to_string into plain
 * characters.
 */
#include "format/sexp.hpp"

#include <stdexcept>

#include "format/symbol.hpp"

namespace Format {
namespace {

// Visits the parts of the s-expression in the order in which they are written.
void walk(const Sexp& root, auto atom, auto open, auto separate, auto close) {
  // Each entry holds the items of an open list still to be visited; the bottom one holds just the
  // root, so its end closes no list.
  std::vector<std::span<const Sexp>> remaining{{&root, 1}};
  for (bool first = true;;) {
    if (remaining.back().empty()) {
      remaining.pop_back();
      if (remaining.empty()) return;
      close();
      first = false;
      continue;
    }
    const Sexp& next = remaining.back().front();
    remaining.back() = remaining.back().subspan(1);
    if (!first) separate();
    // No gap follows an opening parenthesis, so "(a (b) c)" gets one before "(b)" but none before
    // "b".
    first = next.is_list();
    if (next.is_atom()) {
      atom(next);
    } else {
      open();
      remaining.push_back(next.items());
    }
  }
}

std::string written(const Sexp& atom) {
  if (atom.is_quoted()) return '|' + atom.text() + '|';
  if (!atom.is_string()) return atom.text();
  std::string literal = "\"";
  // A quote inside is doubled, so a"b is written "a""b".
  for (const char c : atom.text()) literal.append(c == '"' ? 2 : 1, c);
  return literal + '"';
}

}  // namespace

Sexp Sexp::symbol(std::string name) {
  if (!needs_bars(name)) return atom(std::move(name));
  if (name.find('|') != name.npos) {
    throw std::invalid_argument("SMT-LIB cannot write the name " + name);
  }
  return {std::move(name), nullptr, Spelling::quoted};
}

void pp_sexp(Formatter& out, const Sexp& sexp) {
  const auto open = [&](Box kind, int indent, std::string_view text) {
    out.open_box(kind, indent);
    out.text(text);
  };
  walk(
      sexp,
      [&](const Sexp& atom) {
        open(Box::structural, 0, written(atom));
        out.close_box();
      },
      [&] { open(Box::hov, 1, "("); }, [&] { out.break_hint(1); },
      [&] {
        // The parenthesis goes in before the box closes, so that the box's size counts it.
        out.text(")");
        out.close_box();
      });
}

// Releasing must not allocate, as it also runs when memory is exhausted: the way back up is kept in
// the slot that the list being emptied has just left.
void Sexp::dismantle() noexcept {
  Items current = std::move(items_);
  Items parent;
  for (;;) {
    if (!current->empty()) {
      Items& last = current->back().items_;
      // Only a list with no other owner is entered. Popping an atom or a shared list releases no
      // items, so it cannot recurse.
      if (last.use_count() == 1) {
        Items child = std::exchange(last, std::move(parent));
        parent = std::exchange(current, std::move(child));
        continue;
      }
    } else if (parent) {
      current = std::move(parent);
      // Taking the grandparent back out leaves the slot null, so the pop below destroys an item
      // without a list.
      parent = std::move(current->back().items_);
    } else {
      return;
    }
    current->pop_back();
  }
}

std::string to_string(const Sexp& sexp) {
  std::string line;
  walk(
      sexp, [&](const Sexp& atom) { line += written(atom); }, [&] { line += '('; },
      [&] { line += ' '; }, [&] { line += ')'; });
  return line;
}

}  // namespace Format
