#pragma once
// The archive's path of every read: the next line as it lies in the buffer and the key it is
// read under. Defined here, inline, for the few files that read lines, so that a value read
// costs the search for its line end and its parse and hardly a call besides.
#include <string_view>

#include "archive/archive_ex.h"
#include "core/resources.h"

namespace vorn::archive {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

}  // namespace vorn::archive

inline bool CArchiveEx::NextLine(std::string_view& line) {
  bool holdsNul = false;
  if (!CArchive::ReadStringView(line, holdsNul)) {
    lastLine_ = LineKind::end;
    return false;
  }
  if (firstLineStartsFile_) {
    firstLineStartsFile_ = false;
    // Files saved by common editors may open with a mark of their encoding.
    if (line.starts_with(vorn::archive::kUtf8Mark)) line.remove_prefix(vorn::archive::kUtf8Mark.size());
    if (line.starts_with(vorn::archive::kUtf16LittleEndianMark) || line.starts_with(vorn::archive::kUtf16BigEndianMark)) {
      lastLine_ = LineKind::notText;
      return false;
    }
  }
  // A NUL byte is no character of a text: the file is damaged or not a text file at all.
  if (holdsNul) {
    lastLine_ = LineKind::notText;
    return false;
  }
  lastLine_ = LineKind::text;
  return true;
}

inline bool CArchiveEx::NextEntry(std::string_view& line) {
  if (!NextLine(line)) return false;
  if (!watches_.empty()) CountEntriesBeyond(line);
  return true;
}

inline int CArchiveEx::ResolveKey(const CArchiveKey& key, std::string_view& text, CString& storage, bool& isNull) {
  isNull = false;
  switch (key.kind_) {
    case CArchiveKey::Kind::none:
      isNull = true;
      text = std::string_view();
      return TRUE;
    case CArchiveKey::Kind::pointer:
      text = key.pointer_->str();
      return TRUE;
    case CArchiveKey::Kind::text:
      text = std::string_view(key.text_, key.textLength_);
      return TRUE;
    case CArchiveKey::Kind::resource:
      if (!LoadResourceString(key.id_, storage)) return HandleError(nullptr);
      text = storage.str();
      return TRUE;
  }
  return HandleError(nullptr);
}
