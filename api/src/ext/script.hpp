// A log as a script, whether it is that of the instance or of one context.
#pragma once

#include <ranges>

#include "ext/log.hpp"
#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {

template <class EH>
Script script_of(const Log& log, const OptionalArrays& arrays) {
  return List::map([&](const auto& entry) { return Actions<EH>::to_sexp(entry, arrays); },
                   log | std::views::reverse);
}

inline void pp_script(Format::Formatter& out, const Script& script) {
  Format::pp_list(pp_sexp, {.sep = "@,"})(out, script);
}

}  // namespace Norvi2::Ext
