#pragma once
// Reading a typed value: the value text of the key line, then its parser. The parser sets the
// caller's variable only when the whole text has parsed.
#include "archive/archive_ex.h"

template <class Parse>
int CArchiveEx::ReadParsed(const CArchiveKey& key, Parse parse) {
  if (!ReadLine(valueText_, key)) return HandleError(nullptr);
  if (!parse(static_cast<const CString&>(valueText_))) return HandleKeyError(key);
  return TRUE;
}
