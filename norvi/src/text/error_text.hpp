// The error report as one line for a person to read.
#pragma once

#include <norvi.h>

#include <string>

namespace norvi {

std::string error_text(const error_report_t& report);

}  // namespace norvi
