// Every module of the extended API is a template over the error-handling policy, declared in its
// header and instantiated once in its source file, so that users compile declarations only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "high/high.hpp"

namespace Norvi2::Ext {

using High::ExceptionsErrorHandling;
using High::NoErrorHandling;

template <class EH>
struct Make;

// The typed API under an instance. The tag gives it a chain of cleanup hooks of its own.
template <class EH>
using HighAPI = High::Make<EH, Make<EH>>;
template <class EH>
using HighType = typename HighAPI<EH>::Type;
template <class EH>
using HighTerm = typename HighAPI<EH>::Term;
template <class EH>
using HighModel = typename HighAPI<EH>::Model;
template <class EH>
using HighContext = typename HighAPI<EH>::Context;

using High::Terms;
namespace List = Common::List;

// The name that the library keeps for a term or a type, as `Module` says, if it has one.
template <class Module>
std::optional<std::string> name_of(int32_t handle) {
  if (!Module::Names::has_name(handle)) return std::nullopt;
  return Module::Names::to_name(handle);
}

}  // namespace Norvi2::Ext

#define NORVI_EXT_INSTANTIATE(Module)              \
  template struct Module<ExceptionsErrorHandling>; \
  template struct Module<NoErrorHandling>
