// Small random formulas over a few unknowns of one theory, the same for the same seed.
#pragma once

#include <random>

#include "solving.hpp"

namespace solving {

enum class Theory {
  Booleans,
  BitVectors,
  LinearReals,
  LinearIntegers,
  Mixed,  ///< reals, integers, bit-vectors and roundings
  NonLinearReals,
  NonLinearIntegers,
  Structures,  ///< functions, updates, tuples, scalars and uninterpreted sorts
};

class RandomFormulas {
 public:
  RandomFormulas(Theory theory, unsigned seed);

  /// All but the functions.
  const Terms& unknowns() const { return unknowns_; }
  term_t formula(int depth = 3) { return term(norvi_bool_type(), depth); }
  Terms formulas(size_t count, int depth = 3);
  model_t* model();
  size_t below(size_t bound) { return random_() % bound; }

 private:
  template <class Element>
  Element any(const std::vector<Element>& elements) {
    return elements[below(elements.size())];
  }

  void declare_structures();
  term_t constant(type_t type);
  term_t leaf(type_t type);
  term_t term(type_t type, int depth);
  term_t connective(int depth);
  term_t atom(int depth);
  term_t arithmetic(type_t type, int depth);
  term_t rounding(type_t type, int depth);
  term_t bitvector(type_t type, int depth);
  term_t structured(type_t type, int depth);

  Theory theory_;
  std::mt19937 random_;
  std::vector<type_t> types_;
  Terms unknowns_;
  Terms functions_;
};

/// Runs each test for every theory.
class TheoryTest : public LibraryTest, public testing::WithParamInterface<Theory> {};

inline auto all_theories() {
  return testing::Values(Theory::Booleans, Theory::BitVectors, Theory::LinearReals,
                         Theory::LinearIntegers, Theory::Mixed, Theory::NonLinearReals,
                         Theory::NonLinearIntegers, Theory::Structures);
}

inline auto linear_numbers() {
  return testing::Values(Theory::LinearIntegers, Theory::LinearReals);
}

void PrintTo(Theory theory, std::ostream* stream);

}  // namespace solving
