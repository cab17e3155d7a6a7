// The modules that need no source file of their own, compiled once under every policy.
#include "high/high.hpp"

namespace Norvi2::High {

NORVI_HIGH_INSTANTIATE(ErrorPrintModule);
NORVI_HIGH_INSTANTIATE(GlobalModule);
NORVI_HIGH_INSTANTIATE(GCModule);
NORVI_HIGH_INSTANTIATE(ConfigModule);
NORVI_HIGH_INSTANTIATE(ContextModule);
NORVI_HIGH_INSTANTIATE(ParamModule);
NORVI_HIGH_INSTANTIATE(OneShot);
NORVI_HIGH_INSTANTIATE(PPModule);

}  // namespace Norvi2::High
