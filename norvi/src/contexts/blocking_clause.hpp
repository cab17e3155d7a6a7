// The clause that makes the next model differ from the last in its Boolean structure.
#pragma once

#include "models/model.hpp"

namespace norvi {

/// False exactly where every atom under the formulas' connectives has its value in the model.
Term blocking_clause(TermSpan formulas, const Model& model);

}  // namespace norvi
