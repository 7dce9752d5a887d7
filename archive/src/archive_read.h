#pragma once
// Reading a typed value: the value text of the key line, then its parser. The parser sets the
// caller's variable only when the whole text has parsed. A parser of a text view reads the
// line where it lies in the buffer.
#include <string_view>
#include <type_traits>

#include "archive/archive_ex.h"

template <class Parse>
int CArchiveEx::ReadParsed(const CArchiveKey& key, Parse parse) {
  std::string_view text, fileKey;
  if (!ReadValue(text, fileKey, key)) return HandleError(nullptr);
  TakeFileKey(fileKey, key);
  bool parsed = false;
  if constexpr (std::is_invocable_r_v<bool, Parse, const CString&>) {
    valueText_.str().assign(text);  // into the reused text, so that reading allocates nothing
    parsed = parse(static_cast<const CString&>(valueText_));
  } else {
    parsed = parse(text);
  }
  if (!parsed) return HandleKeyError(key);
  return TRUE;
}
