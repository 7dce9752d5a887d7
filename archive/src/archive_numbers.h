#pragma once
// The number texts of the archive, all made and read by the value types of the controls
// library: integers in plain decimal, doubles with every digit they need in fixed notation.
#include <string_view>

#include "controls/double.h"
#include "core/cstring.h"
#include "core/wintypes.h"

namespace vorn::archive {

CString ByteText(BYTE value);
CString LongText(long value);
CString ULongText(UINT value);
CString DoubleText(double value);
// Six decimals, as messages show versions.
CString SixDecimalsText(double value);

// Each sets `value` only when the whole text parses.
bool ParseByte(const CString& text, BYTE& value);
bool ParseLong(const CString& text, long& value);
bool ParseULong(const CString& text, UINT& value);
// Inline: it reads every double of a file.
inline bool ParseDouble(std::string_view text, double& value) {
  return CDouble::ParseExactView(text, value, nullptr) != FALSE;
}

}  // namespace vorn::archive
