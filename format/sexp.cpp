#include "format/sexp.hpp"

namespace Format {
namespace {

// Visits the parts of the s-expression in the order in which they are written.
void walk(const Sexp& root, auto atom, auto open, auto separate, auto close) {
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
    first = next.is_list();
    if (next.is_atom()) {
      atom(next.text());
    } else {
      open();
      remaining.push_back(next.items());
    }
  }
}

std::string quote(const std::string& text) {
  if (!text.empty() && text.find_first_of(" \t\r\n\f\v();\"|") == text.npos) return text;
  if (text.find('|') == text.npos) return '|' + text + '|';
  std::string literal = "\"";
  for (const char c : text) literal.append(c == '"' ? 2 : 1, c);
  return literal + '"';
}

void pp_with(Formatter& out, const Sexp& sexp, auto spell) {
  const auto open = [&](Box kind, int indent, std::string_view text) {
    out.open_box(kind, indent);
    out.text(text);
  };
  walk(
      sexp,
      [&](const std::string& text) {
        open(Box::structural, 0, spell(text));
        out.close_box();
      },
      [&] { open(Box::hov, 1, "("); }, [&] { out.break_hint(1); },
      [&] {
        out.text(")");
        out.close_box();
      });
}

}  // namespace

// Releasing must not allocate, as it also runs when memory is exhausted: the way back up is kept in
// the slot that the list being emptied has just left.
void Sexp::dismantle() noexcept {
  Items current = std::move(items_);
  Items parent;
  for (;;) {
    if (!current->empty()) {
      Items& last = current->back().items_;
      if (last.use_count() == 1) {
        Items child = std::exchange(last, std::move(parent));
        parent = std::exchange(current, std::move(child));
        continue;
      }
    } else if (parent) {
      current = std::move(parent);
      parent = std::move(current->back().items_);
    } else {
      return;
    }
    current->pop_back();
  }
}

void pp_sexp(Formatter& out, const Sexp& sexp) {
  pp_with(out, sexp, [](std::string_view text) { return text; });
}

void pp_sexp_quoted(Formatter& out, const Sexp& sexp) { pp_with(out, sexp, quote); }

std::string to_string(const Sexp& sexp) {
  std::string line;
  walk(
      sexp, [&](const std::string& text) { line += quote(text); }, [&] { line += '('; },
      [&] { line += ' '; }, [&] { line += ')'; });
  return line;
}

}  // namespace Format
