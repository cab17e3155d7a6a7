// A product of powers under construction, over numbers or over bit-vectors.
#pragma once

#include <utility>
#include <vector>

#include "terms/term.hpp"

namespace norvi {

class PowerProduct {
 public:
  /// The factor is not a constant. Fails if the degree goes above NORVI_MAX_DEGREE.
  PowerProduct& multiply(Term factor, uint32_t exponent = 1);

  bool is_one() const { return factors_.empty(); }
  /// Of a product that is not one.
  Term to_term();

 private:
  void append(Term factor, uint64_t exponent);

  std::vector<std::pair<Term, uint32_t>> factors_;
  uint64_t degree_ = 0;
};

}  // namespace norvi
