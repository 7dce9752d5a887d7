#include "rich_text_lines.h"

#include <algorithm>

#include <wx/wxcrt.h>

namespace vorn::ui {
namespace {

bool IsWordCharacter(wxUniChar c) { return wxIsalnum(c) || c == '_'; }

}  // namespace

wxString RichTextLines::Normalised(const wxString& text) {
  if (text.find('\r') == wxString::npos) return text;
  wxString lines;
  lines.reserve(text.length());
  for (size_t i = 0; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (c != '\r') {
      lines += c;
    } else if (i + 1 >= text.length() || text[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return lines;
}

void RichTextLines::SetText(const wxString& text) {
  m_text = Normalised(text);
  Index(0);
}

void RichTextLines::Replace(long from, long to, const wxString& with) {
  const long length = Length();
  from = std::clamp(from, 0L, length);
  to = to < 0 ? length : std::clamp(to, from, length);
  m_text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), Normalised(with));
  Index(from);
}

void RichTextLines::Index(long from) {
  const int first = LineOf(from);
  m_starts.resize(static_cast<size_t>(first) + 1);
  const size_t length = m_text.length();
  for (size_t at = static_cast<size_t>(m_starts.back()); at < length; ++at) {
    if (m_text[at] == '\n') m_starts.push_back(static_cast<long>(at) + 1);
  }
  m_longest = 0;
  for (int line = 0; line < LineCount(); ++line) m_longest = std::max(m_longest, LineLength(line));
}

long RichTextLines::LineStart(int line) const {
  if (line < 0) return 0;
  if (line >= LineCount()) return Length();
  return m_starts[static_cast<size_t>(line)];
}

long RichTextLines::LineLength(int line) const {
  if (line < 0 || line >= LineCount()) return 0;
  const long end = line + 1 < LineCount() ? m_starts[static_cast<size_t>(line) + 1] - 1 : Length();
  return end - m_starts[static_cast<size_t>(line)];
}

int RichTextLines::LineOf(long position) const {
  if (position <= 0) return 0;
  const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
  return static_cast<int>(after - m_starts.begin()) - 1;
}

long RichTextLines::Find(const wxString& what, long from, long to, bool matchCase, bool wholeWord) const {
  const long length = Length();
  const long stop = to < 0 || to > length ? length : to;
  const long size = static_cast<long>(what.length());
  if (size == 0 || from < 0 || from + size > stop) return -1;
  const wxString text = matchCase ? m_text : m_text.Lower();
  const wxString wanted = matchCase ? what : what.Lower();
  for (size_t at = text.find(wanted, static_cast<size_t>(from)); at != wxString::npos; at = text.find(wanted, at + 1)) {
    const long start = static_cast<long>(at);
    if (start + size > stop) break;
    if (wholeWord) {
      const bool joinedBefore = start > 0 && IsWordCharacter(m_text[at - 1]);
      const bool joinedAfter = start + size < length && IsWordCharacter(m_text[at + static_cast<size_t>(size)]);
      if (joinedBefore || joinedAfter) continue;
    }
    return start;
  }
  return -1;
}

void RichTextLines::WordAround(long position, long& start, long& end) const {
  const long length = Length();
  start = end = std::clamp(position, 0L, length);
  if (start >= length || m_text[static_cast<size_t>(start)] == '\n') return;
  const auto kind = [](wxUniChar c) { return IsWordCharacter(c) ? 0 : c == ' ' ? 1 : 2; };
  const int k = kind(m_text[static_cast<size_t>(start)]);
  if (k == 2) {
    end = start + 1;
    return;
  }
  while (start > 0 && m_text[static_cast<size_t>(start) - 1] != '\n' && kind(m_text[static_cast<size_t>(start) - 1]) == k) {
    --start;
  }
  while (end < length && m_text[static_cast<size_t>(end)] != '\n' && kind(m_text[static_cast<size_t>(end)]) == k) ++end;
}

}  // namespace vorn::ui
