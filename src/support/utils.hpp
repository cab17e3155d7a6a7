// What generalization hands to the solver, and the printing helpers that every part of the program
// shares.
#pragma once

#include <norvi.h>

#include <string_view>
#include <utility>
#include <vector>

#include "format/format.hpp"
#include "support/clazy_list.hpp"

namespace qe {

using Terms = std::vector<term_t>;
using Substitution = std::vector<std::pair<term_t, term_t>>;

namespace Utils {

// A trace point. It is silent whatever the options say, and compiles to nothing.
template <class... Args>
void print(std::string_view /*section*/, int /*level*/, std::string_view /*format*/,
           const Args&...) {}

inline constexpr std::string_view space = " @,";
inline void pp_space(Format::Formatter& out) { Format::fprintf(out, space); }

// The printer of a list whose elements pp_space separates.
template <class Printer>
auto pp_spaced(Printer element) {
  return Format::pp_list(element, {.sep = space});
}

struct IntegerCosts {
  using t = int;

  static int compare(int a, int b) { return (a > b) - (a < b); }
  static constexpr int zero = 0;
  static int sub(int a, int b) { return a - b; }
};

using CLL = CLazyList::Make<IntegerCosts>;

// A value with the side conditions that define the fresh constants in it.
template <class T>
struct WithEpsilons {
  T value;
  Terms epsilons;

  static WithEpsilons return_(T x) { return {std::move(x), {}}; }
};

}  // namespace Utils
}  // namespace qe
