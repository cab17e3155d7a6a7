// Our own evaluator's word on a model that a search offers, before it is believed.
#pragma once

#include "engines/engine.hpp"

namespace norvi {

/// Whether the model satisfies the formulas and meets the assumptions. A stop cuts the evaluation
/// short, and the model then counts as not checked.
bool satisfies(const Model& model, TermSpan formulas, std::span<const Assumption> assumptions,
               const StopFlag& stop);

}  // namespace norvi
