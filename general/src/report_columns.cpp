#include "general/report_columns.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the run of blanks that ends before `after` separates number columns.
bool SeparatesNumbers(const std::string& text, std::size_t runStart, std::size_t after) {
  if (runStart > 0 && IsDigit(text[runStart - 1])) return true;
  if (after >= text.size()) return false;
  const char next = text[after];
  if (IsDigit(next)) return true;
  return (next == '+' || next == '-') && after + 1 < text.size() && IsDigit(text[after + 1]);
}

}  // namespace

CString TabSeparatedColumns(const CString& text) {
  const std::string& in = text.str();
  std::string out;
  out.reserve(in.size());
  std::size_t at = 0;
  while (at < in.size()) {
    if (in[at] != ' ') {
      out += in[at++];
      continue;
    }
    const std::size_t runStart = at;
    while (at < in.size() && in[at] == ' ') ++at;
    if (SeparatesNumbers(in, runStart, at)) {
      out += '\t';
    } else {
      out.append(in, runStart, at - runStart);
    }
  }
  return CString(std::move(out));
}
