// Short names for what every file of the elimination speaks of.
#pragma once

#include <exception>

#include "support/ext.hpp"
#include "support/utils.hpp"

namespace qe::IC {

using Norvi2::Int;
using Term = Ext::Term;
using BV = Term::BV;
using ExtTerm = Ext::ExtTerm;

using SliceStructure = ExtTerm::slice_struct;
using Leaf = Ext::BoolStruct::Leaf<Ext::Slice::t>;
using And = Ext::BoolStruct::And<Ext::Slice::t>;
using Or = Ext::BoolStruct::Or<Ext::Slice::t>;
using Not = Ext::BoolStruct::Not<Ext::Slice::t>;

inline SliceStructure whole(term_t t) { return Leaf{Ext::Slice::build(t)}; }

/// No rule is known for this literal.
struct NotImplemented : std::exception {
  const char* what() const noexcept override { return "IC.NotImplemented"; }
};

}  // namespace qe::IC
