#include "grid/gxfit.h"

#include <algorithm>
#include <string>

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void WrapLine(const std::string& line, int maxWidth, const GXMeasureText& measure, std::vector<CString>& out) {
  std::string current;
  size_t at = 0;
  while (at < line.size()) {
    const size_t space = line.find(' ', at);
    const size_t end = space == std::string::npos ? line.size() : space;
    const std::string word = line.substr(at, end - at);
    const std::string joined = current.empty() ? word : current + " " + word;
    if (current.empty() || measure(CString(joined)).cx <= maxWidth) {
      current = joined;
    } else {
      out.emplace_back(current);
      current = word;
    }
    at = end == line.size() ? end : end + 1;
  }
  out.emplace_back(current);
}

}  // namespace

std::vector<CString> GXWrapText(const CString& text, int maxWidth, const GXMeasureText& measure) {
  std::vector<CString> out;
  for (const std::string& line : SplitLines(text.GetString())) {
    if (maxWidth <= 0 || measure(CString(line)).cx <= maxWidth) out.emplace_back(line);
    else WrapLine(line, maxWidth, measure, out);
  }
  return out;
}

CSize GXFitLines(const std::vector<CString>& lines, const GXMeasureText& measure) {
  const int lineHeight = measure(CString("Ag")).cy;
  int width = 0;
  for (const CString& line : lines) width = std::max(width, int(measure(line).cx));
  const int count = std::max<int>(1, int(lines.size()));
  return CSize(width + 2 * GX_FIT_MARGIN_X, count * lineHeight + 2 * GX_FIT_MARGIN_Y);
}

CSize GXEstimateTextExtent(const CString& line) { return CSize(7 * line.GetLength(), 16); }
