/*
 * Looks up the condition for a bit-vector literal: match_shape sorts the side with the variable
 * into a shape and its operand, and the table for the predicate supplies the entry for that shape.
 */
#include "ic/conditions.hpp"

#include "ic/tables.hpp"

namespace qe::IC {

Invertibility getIC(term_t var, term_constructor_t pred, const ExtTerm::t& uneval, term_t eval,
                    bool uneval_left, bool polarity) {
  if (!Term::is_bitvector(eval) || pred == NORVI_ARITH_GE_ATOM) throw NotImplemented();
  const auto [shape, s] = match_shape(var, uneval, pred == NORVI_EQ_TERM, polarity);
  const Symbols symbols{{s}, {eval}};
  if (pred == NORVI_EQ_TERM) {
    const EqualityTable table{symbols};
    return polarity ? table.equal(shape) : table.different(shape);
  }
  const auto column = [&](const auto& table) {
    // The atom reads left >= right. With the variable's side on the right, the literal says that
    // this side is at most eval, and its negation that it is above eval.
    if (uneval_left) return polarity ? table.at_least(shape) : table.below(shape);
    return polarity ? table.at_most(shape) : table.above(shape);
  };
  const bool is_signed = pred == NORVI_BV_SGE_ATOM;
  return {(is_signed ? column(SignedTable{symbols}) : column(UnsignedTable{symbols})).term};
}

}  // namespace qe::IC
