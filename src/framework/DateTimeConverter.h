#pragma once

#include <string>

#include "platform/core/App.h"

namespace sky::DateTimeConverter {

/// Reads "2025-03-09" or "03/09/2025", with or without "17:05" or "17:05:30" after a blank or a "T", as UTC.
/// Anything else gives the start of 1999.
DateTime ToDateTime(const std::string& time);

/// The time left as "59:59" or, from an hour up, "01:00:05"; whole days are not shown. Empty when none is left.
std::string ToCountDown(DateTime pointTime);

}  // namespace sky::DateTimeConverter
