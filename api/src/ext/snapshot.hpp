// What the log remembers of a model. Its owner may free the model at any time, and a run may check
// against millions of them, so the log keeps one handle a value and shares the support.
#pragma once

#include <string>

#include "ext/printing.hpp"
#include "ext/shared.hpp"
#include "ext/smodel.hpp"

namespace Norvi2::Ext {

struct ModelSnapshot {
  Shared<Terms> support;
  // NULL_TERM where no term denotes the value: the next of `texts` stands for it.
  Terms values;
  std::vector<std::string> texts;
};

template <class EH>
struct Snapshots {
  static Shared<ModelSnapshot> take(const SupportedModel& smodel);
  // One define-fun for each term of the support.
  static Format::Sexp to_sexp(const ModelSnapshot& snapshot, const OptionalArrays& arrays);
};

}  // namespace Norvi2::Ext
