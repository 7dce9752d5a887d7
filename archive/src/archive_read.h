#pragma once
// Reading a typed value: the value text of the key line, then its parser. The parser sets the
// caller's variable only when the whole text has parsed.
#include "archive/archive_ex.h"

template <class Parse>
int CArchiveEx::ReadParsed(const CArchiveKey& key, Parse parse) {
  CString text;
  CString keyText;
  if (!ReadLine(text, key, keyText)) return HandleError(nullptr);
  if (!parse(text)) return HandleError(keyText);
  return TRUE;
}
