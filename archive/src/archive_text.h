#pragma once
// Small text helpers of the archive: ASCII case folding (file keys are ASCII, and the
// comparison must not depend on the locale), keeping a value on one line, and splitting a
// value into its space-separated parts.
#include <string_view>
#include <vector>

#include "core/cstring.h"

namespace vorn::archive {

inline char FoldCase(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Equal ignoring the case of ASCII letters; every byte counts, NUL included.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Files are read with the spelling they were written with: the exact test settles nearly all.
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// Appends the text with every CR and LF replaced by a space.
inline void AppendOnOneLine(std::string& line, std::string_view text) {
  const std::size_t start = line.size();
  line += text;
  for (std::size_t i = start; i < line.size(); ++i) {
    if (line[i] == '\r' || line[i] == '\n') line[i] = ' ';
  }
}

// The parts of the text between spaces: runs of spaces count as one separator, and spaces at
// either end are ignored.
inline std::vector<CString> SpaceSeparatedParts(const CString& text) {
  std::vector<CString> parts;
  const std::string& s = text.str();
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t start = s.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    std::size_t end = s.find(' ', start);
    if (end == std::string::npos) end = s.size();
    parts.emplace_back(std::string_view(s).substr(start, end - start));
    pos = end;
  }
  return parts;
}

}  // namespace vorn::archive
