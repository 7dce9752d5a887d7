// Line breaks of multi-line texts.
#include "model/common/text_lines.h"

#include <string>

namespace vorn::model {

std::vector<CString> TextLines(const CString& text) {
  std::vector<CString> lines;
  const std::string& s = text.str();
  std::string line;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    lines.emplace_back(std::move(line));
    line.clear();
  }
  lines.emplace_back(std::move(line));
  return lines;
}

CString JoinedLines(const std::vector<CString>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += "\r\n";
    joined += lines[i].str();
  }
  return CString(std::move(joined));
}

CString WithCrLfBreaks(const CString& text) { return JoinedLines(TextLines(text)); }

}  // namespace vorn::model
