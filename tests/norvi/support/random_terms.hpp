// Random terms, each with a closure that says what it means. Simplification rules fire on corner
// constants and on operands that recur, so the generator prefers both.
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "reference/operations.hpp"

namespace reference {

struct Sort {
  /// Colour is a scalar type of three; Pair is (Int, Bool); Table maps (Bool, Colour) to Int.
  enum Kind { Bool, Int, Real, Word, Colour, Opaque, Pair, Table } kind;
  uint32_t width = 0;

  friend auto operator<=>(const Sort&, const Sort&) = default;
};

/// One number, a pair's two, or a table's result at each point.
using Datum = std::vector<Q>;
using Environment = std::map<term_t, Datum>;

struct Sample {
  term_t term;
  Sort sort;
  int depth;
  std::function<Datum(const Environment&)> meaning;
};

class RandomTerms {
 public:
  /// Most operands of atoms will be of the theme's sort.
  RandomTerms(unsigned seed, Sort theme);

  Sample make(Sort sort, int depth);
  /// All that was made, operands included.
  const std::vector<Sample>& samples() const { return samples_; }
  /// The quantifiers and lambdas met on the way. A sample holds their instances instead.
  const Handles& binders() const { return binders_; }

  Environment environment();
  model_t* model_of(const Environment& environment) const;
  Datum value_in(model_t* model, const Sample& sample) const;
  type_t type_of(Sort sort) const;

 private:
  using Samples = std::vector<Sample>;
  using Data = std::vector<Datum>;

  uint32_t below(uint32_t bound) { return random_() % bound; }
  Sort any_sort();
  Q number(Sort sort);
  Datum datum(Sort sort);
  term_t constant(Sort sort, const Datum& datum) const;

  Sample unknown(Sort sort);
  Sample leaf(Sort sort);
  Sample literal(Sort sort);
  Samples several(size_t count, Sort sort, int depth);
  static Sample node(term_t term, Sort sort, Samples operands,
                     std::function<Datum(const Data&)> meaning);

  Sample compound(Sort sort, int depth);
  Sample operation(const Operations& table, Sort result, Sort operand, int depth);
  Sample applied(const Operation& op, Sort result, Sort operand, int depth);
  Sample formula(int depth);
  Sample comparison(int depth);
  Sample integer(int depth);
  Sample word(uint32_t width, int depth);
  Sample resized_word(uint32_t width, int depth);
  Sample structure(Sort sort, int depth);
  Sample substituted(Sort sort, int depth);
  Sample quantified(int depth);

  std::mt19937 random_;
  Sort theme_;
  type_t colour_ = norvi_new_scalar_type(3);
  type_t opaque_ = norvi_new_uninterpreted_type();
  std::map<Sort, Handles> unknowns_;
  Samples samples_;
  Handles binders_;
};

}  // namespace reference
