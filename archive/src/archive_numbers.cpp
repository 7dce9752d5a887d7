#include "archive_numbers.h"

#include "controls/double.h"
#include "controls/integers.h"

namespace vorn::archive {

CString ByteText(BYTE value) { return CByte::Format(value); }
CString LongText(long value) { return CLong::Format(static_cast<LONG>(value)); }
CString ULongText(UINT value) { return CULong::Format(value); }
CString DoubleText(double value) { return CDouble::FormatExact(value); }
CString SixDecimalsText(double value) { return CDouble::Format(value, 6, 1, 0); }

bool ParseByte(const CString& text, BYTE& value) { return CByte::ValidateAndGet(text, value, nullptr) != FALSE; }

bool ParseLong(const CString& text, long& value) {
  LONG parsed = 0;
  if (!CLong::ValidateAndGet(text, parsed, nullptr)) return false;
  value = parsed;
  return true;
}

bool ParseULong(const CString& text, UINT& value) {
  ULONG parsed = 0;
  if (!CULong::ValidateAndGet(text, parsed, nullptr)) return false;
  value = parsed;
  return true;
}

}  // namespace vorn::archive
