#pragma once
// Small text helpers of the archive: ASCII case folding (file keys are ASCII, and the
// comparison must not depend on the locale), keeping a value on one line, and splitting a
// value into its space-separated parts.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/cstring.h"

namespace vorn::archive {

inline char FoldCase(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Equal bytes of two texts of the same size, a word at a time (the last word overlapping the
// one before): a key is a few words long, and a call to memcmp costs more than its test.
inline bool SameBytes(const char* a, const char* b, std::size_t size) {
  if (size < sizeof(std::uint64_t)) {
    for (std::size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  for (std::size_t i = 0; i + sizeof(std::uint64_t) < size; i += sizeof(std::uint64_t)) {
    if (word(a + i) != word(b + i)) return false;
  }
  return word(a + size - sizeof(std::uint64_t)) == word(b + size - sizeof(std::uint64_t));
}

// Equal ignoring the case of ASCII letters; every byte counts, NUL included.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Files are read with the spelling they were written with: the exact test settles nearly all.
  if (SameBytes(a.data(), b.data(), a.size())) return true;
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
