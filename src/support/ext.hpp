// The program's view of the API.
#pragma once

#include "common/failures.hpp"
#include "ext/ext.hpp"

namespace qe {

// Passes library results on unchecked. A null term spoils every term built from it, and a context
// that is given one answers STATUS_ERROR, so nothing that is only built and asserted can mislead.
using Ext = Norvi2::Ext::WithNoErrorHandling;

// For results that steer the program, where a failure would pass for `false` or an empty list.
// Its log is not that of Ext, so it makes no constants and no contexts.
using Checked = Norvi2::Ext::WithExceptionsErrorHandling;

namespace High = Norvi2::High;
using Norvi2::Common::Failure;

}  // namespace qe
