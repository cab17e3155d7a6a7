// Each part of the front end is a template over an instance of the extended API, declared in its
// header and instantiated once in its source file, so that users compile declarations only.
#pragma once

#include <span>

#include "ext/ext.hpp"
#include "format/sexp.hpp"

namespace Norvi2::SMT2 {

using Common::HStrings;
using Ext::Terms;
using Format::Sexp;
using Sexps = std::span<const Sexp>;

}  // namespace Norvi2::SMT2

#define NORVI_SMT2_INSTANTIATE(Part)                      \
  template struct Part<Ext::WithExceptionsErrorHandling>; \
  template struct Part<Ext::WithNoErrorHandling>
