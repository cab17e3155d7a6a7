/*
 * Builds a power product from factors given in any order. multiply flattens nested products into a
 * list of factor and exponent pairs, append keeps the running degree within its limit, and to_term
 * sorts and merges the pairs before interning.
 */
#include "terms/power_product.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "terms/term_table.hpp"

namespace norvi {

PowerProduct& PowerProduct::multiply(Term factor, uint32_t exponent) {
  if (factor.kind() != NORVI_POWER_PRODUCT) {
    append(factor, exponent);
    return *this;
  }
  for (size_t i = 0; i < factor.arity(); ++i)
    append(factor[i], uint64_t{exponent} * factor.exponent(i));
  return *this;
}

// The degree is checked in 64 bits before the exponent is narrowed to 32 for storage. A zero
// exponent stores nothing, so the product can still be one.
void PowerProduct::append(Term factor, uint64_t exponent) {
  degree_ += exponent;
  if (degree_ > NORVI_MAX_DEGREE)
    throw Failure{.code = DEGREE_OVERFLOW, .badval = static_cast<int64_t>(degree_)};
  if (exponent > 0) factors_.emplace_back(factor, exponent);
}

Term PowerProduct::to_term() {
  // Degree one means a single stored factor with exponent one, which is its own normal form.
  if (degree_ == 1) return factors_[0].first;
  std::ranges::sort(factors_);
  Type type = factors_[0].first.type();
  Terms words;
  std::vector<uint32_t> exponents;
  for (const auto& [factor, exponent] : factors_) {
    // Sorting makes equal factors adjacent: x^2 * y * x becomes words x, y with exponents 3, 1.
    if (words.empty() || words.back() != factor) {
      words.push_back(factor);
      exponents.push_back(0);
    }
    exponents.back() += exponent;
    type = common_supertype(type, factor.type());
  }
  // The exponents follow the factors as raw words, x, y, 3, 1 here, and the arity passed to intern
  // counts the factors alone.
  for (uint32_t exponent : exponents) words.push_back(term_table::word(exponent));
  return term_table::intern(NORVI_POWER_PRODUCT, type, words, exponents.size());
}

}  // namespace norvi
