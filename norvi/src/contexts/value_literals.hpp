// Between an assumption and the formula that says the same.
#pragma once

#include "engines/engine.hpp"

namespace norvi {

/// Sees through `unknown = constant`, which an engine can then assume without a new atom.
Assumption as_assumption(Term formula);

/// What a refutation used of an assumption. Fails on a value that no formula describes: a function,
/// or a tuple with one or with an irrational number inside.
Term as_formula(const Assumption& assumption, std::span<const uint32_t> bits = {});

/// A formula that the assumption implies and that `other`, a different value, falsifies.
Term separating(const Assumption& assumption, const Value& other);

}  // namespace norvi
