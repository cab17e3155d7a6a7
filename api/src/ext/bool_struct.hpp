// Small trees of and, or and not over any kind of leaf. The analysis of bit arrays bounds the depth
// of those it builds, which is what lets these operations recurse.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ext/shared.hpp"
#include "format/format.hpp"

namespace Norvi2::Ext {

struct BoolStruct {
  template <class L>
  struct t;

  template <class L>
  struct Leaf {
    L value;
  };
  template <class L>
  struct And {
    std::vector<t<L>> parts;
  };
  template <class L>
  struct Or {
    std::vector<t<L>> parts;
  };
  template <class L>
  struct Not {
    // A node cannot hold another of its own type by value, so the operand sits behind Shared, as
    // the parts of And and Or sit in a vector.
    Shared<t<L>> operand;
  };

  // The order of the alternatives matters: pp and compare look up their tables by index().
  template <class L>
  struct t : std::variant<Leaf<L>, And<L>, Or<L>, Not<L>> {
    using t::variant::variant;

    // The value of a Leaf, and null for any other node.
    const L* leaf() const { return is<Leaf>() ? &std::get<Leaf<L>>(*this).value : nullptr; }

    template <template <class> class Node>
    bool is() const {
      return std::holds_alternative<Node<L>>(*this);
    }

    // Gives the recursive operations one view of the children: none for a leaf, and a span of one
    // for a Not. The span points into this node and must not outlive it.
    std::span<const t> parts() const {
      if (is<And>()) return std::get<And<L>>(*this).parts;
      if (is<Or>()) return std::get<Or<L>>(*this).parts;
      if (is<Not>()) return {&*std::get<Not<L>>(*this).operand, 1};
      return {};
    }

    // The same connective over other parts.
    template <class L2>
    t<L2> with_parts(std::vector<t<L2>> others) const {
      if (is<And>()) return And<L2>{std::move(others)};
      if (is<Or>()) return Or<L2>{std::move(others)};
      // Whatever is not And or Or ends up here, so a leaf must not; map deals with leaves before
      // it calls this. An empty vector makes at(0) throw.
      return Not<L2>{std::move(others.at(0))};
    }
  };

  template <class Equal, class L>
  static bool equal(const Equal& leaf_equal, const t<L>& a, const t<L>& b) {
    // Any nonzero result will do for unequal leaves, as only zero is tested. The leaf of a is
    // passed first throughout, which lets `continues` in the bit array analysis use a test that is
    // not symmetric.
    return compare([&](const L& x, const L& y) { return leaf_equal(x, y) ? 0 : 1; }, a, b) == 0;
  }

  template <class Printer, class L>
  static void pp(const Printer& leaf_printer, Format::Formatter& out, const t<L>& s) {
    static constexpr const char* names[] = {"Leaf", "And", "Or", "Not"};
    const bool is_list = s.template is<And>() || s.template is<Or>();
    Format::fprintf(out, "(@[<2>Ext_types.Types.%s@ ", names[s.index()]);
    if (s.leaf()) leaf_printer(out, *s.leaf());
    if (is_list) Format::fprintf(out, "@[<2>[");
    for (const t<L>& part : s.parts()) {
      if (&part != s.parts().data()) Format::fprintf(out, ";@ ");
      pp(leaf_printer, out, part);
    }
    if (is_list) Format::fprintf(out, "@,]@]");
    Format::fprintf(out, "@])");
  }

  template <class Printer, class L>
  static std::string show(const Printer& leaf_printer, const t<L>& s) {
    return Format::asprintf(
        "%a", [&](Format::Formatter& out, const t<L>& x) { pp(leaf_printer, out, x); }, s);
  }

  // Leaf < Not < And < Or, and then by parts, lexicographically.
  template <class Compare, class L>
  static int compare(const Compare& leaf_compare, const t<L>& a, const t<L>& b) {
    // Looked up by alternative: And, at index 1, has rank 2, and Not, at index 3, has rank 1.
    static constexpr int ranks[] = {0, 2, 3, 1};
    if (a.index() != b.index()) return ranks[a.index()] < ranks[b.index()] ? -1 : 1;
    if (a.leaf()) return leaf_compare(*a.leaf(), *b.leaf());
    const auto left = a.parts(), right = b.parts();
    for (size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
      if (const int order = compare(leaf_compare, left[i], right[i])) return order;
    }
    // When all the common parts are equal, the shorter node comes first: And of x sorts before And
    // of x and y.
    return (left.size() > right.size()) - (left.size() < right.size());
  }

  template <class F, class L, class L2 = std::decay_t<std::invoke_result_t<const F&, const L&>>>
  static t<L2> map(const F& f, const t<L>& s) {
    if (s.leaf()) return Leaf<L2>{f(*s.leaf())};
    std::vector<t<L2>> parts;
    for (const t<L>& part : s.parts()) parts.push_back(map(f, part));
    return s.with_parts(std::move(parts));
  }

  // The negation normal form of s, or of its negation if the polarity is false.
  template <class L>
  static t<L> nnf(bool polarity, const t<L>& s) {
    // This is the one place that makes a Not, so in the result a Not stands only directly above a
    // leaf.
    if (s.leaf()) return polarity ? s : t<L>(Not<L>{s});
    if (s.template is<Not>()) return nnf(!polarity, s.parts().front());
    std::vector<t<L>> parts;
    for (const t<L>& part : s.parts()) parts.push_back(nnf(polarity, part));
    // A false polarity swaps And and Or, by De Morgan. For Not(Or(x, y)) the Not turns the
    // polarity false and the parts become Not x and Not y; the node is no And and the polarity is
    // false, so the two sides are equal and the result is an And.
    if (s.template is<And>() == polarity) return And<L>{std::move(parts)};
    return Or<L>{std::move(parts)};
  }
};

template <class L>
using bool_struct = BoolStruct::t<L>;

}  // namespace Norvi2::Ext
