#pragma once
// The stamp Insert Date & Time puts into the log: the date as month, day and two-digit year
// with slashes, a blank, the time as hours, minutes and seconds with colons, and " - "
// ("12/31/98 23:59:59 - ").
#include <ctime>
#include <functional>

#include "core/cstring.h"

namespace vorn::shell {

using CLocalClock = std::function<std::tm()>;

CString LogStamp(const std::tm& moment);
// The stamp of now, by the clock given (the local time when none is).
CString LogStampNow(const CLocalClock& clock = {});

}  // namespace vorn::shell
