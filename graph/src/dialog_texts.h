#pragma once
// The messages of the graph's dialogs, from this library's string table, with the field they
// are about named first.
#include "core/cstring.h"

namespace torvix {

inline constexpr const char* kMinimumLabel = "Minimum:";
inline constexpr const char* kMaximumLabel = "Maximum:";

// The text of one of this library's strings; the id itself when the table lacks it.
CString GraphString(UINT id);
CString LimitUnreadableMessage(const char* label, bool date);
// A limit of a log axis that is not above 0; a limit of exactly 0 keeps the old message first.
CString LogLimitMessage(const char* label, double value);
CString LogMaximumMessage(const CString& minimumText);
CString TickIncrementMessage(double leastIncrement);
CString MinorTicksMessage();

}  // namespace torvix
