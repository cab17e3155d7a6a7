// The tables of invertibility conditions: a function for each way that the side with x can stand to
// t, and in it a row for each shape of that side. The tests check every row by brute force.
#pragma once

#include "ic/conditions.hpp"
#include "ic/notation.hpp"
#include "ic/shape.hpp"

namespace qe::IC {

struct EqualityTable : Symbols {
  Invertibility equal(Shape shape) const;
  Invertibility different(Shape shape) const;
};

struct UnsignedTable : Symbols {
  Prop at_least(Shape shape) const;
  Prop below(Shape shape) const;
  Prop at_most(Shape shape) const;
  Prop above(Shape shape) const;
};

struct SignedTable : Symbols {
  Prop at_least(Shape shape) const;
  Prop below(Shape shape) const;
  Prop at_most(Shape shape) const;
  Prop above(Shape shape) const;
};

}  // namespace qe::IC
