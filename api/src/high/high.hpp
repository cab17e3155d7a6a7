// The typed interface to the library, for a policy of error handling:
//
//   using API = High::Make<High::ExceptionsErrorHandling>;
//   term_t sum = API::Term::BV::bvadd(a, b);
#pragma once

#include "common/overloaded.hpp"
#include "common/state_monad.hpp"
#include "high/algebraic.hpp"
#include "high/context.hpp"
#include "high/gc.hpp"
#include "high/global.hpp"
#include "high/model.hpp"
#include "high/one_shot.hpp"
#include "high/pp.hpp"
#include "high/settings.hpp"
#include "high/term.hpp"
#include "high/type.hpp"

namespace Norvi2::High {

/// An instance's only state is its chain of cleanup hooks; instances with different tags are
/// independent.
template <class EH, class Tag = void>
struct Make : OneShot<EH> {
  using ErrorPrint = ErrorPrintModule<EH>;
  using Type = TypeModule<EH>;
  using Term = TermModule<EH>;
  using Global = GlobalModule<EH, Tag>;
  using GC = GCModule<EH, Tag>;
  using Config = ConfigModule<EH>;
  using Model = ModelModule<EH>;
  using Context = ContextModule<EH>;
  using Param = ParamModule<EH>;
  using PP = PPModule<EH>;
};

}  // namespace Norvi2::High
