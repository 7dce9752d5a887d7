#pragma once
// The text of a rich edit control: lines ended by LF, character positions as the control
// counts them (a line end is one character), searching and word bounds. No window.
#include <vector>

#include <wx/string.h>

namespace vorn::ui {

class RichTextLines {
 public:
  RichTextLines() { Index(0); }

  // Replaces the whole text; CR LF and lone CRs end lines as LF does.
  void SetText(const wxString& text);
  // Replaces the characters from..to (clamped) with `with` (line ends as above).
  void Replace(long from, long to, const wxString& with);

  const wxString& Text() const { return m_text; }
  long Length() const { return static_cast<long>(m_text.length()); }
  // At least one line, also for an empty text.
  int LineCount() const { return static_cast<int>(m_starts.size()); }
  long LineStart(int line) const;
  // Without the line's LF.
  long LineLength(int line) const;
  wxString Line(int line) const { return m_text.Mid(LineStart(line), LineLength(line)); }
  // The line that holds the position (the last line for positions at or past the end).
  int LineOf(long position) const;
  // The longest line's number of characters.
  long LongestLine() const { return m_longest; }

  // The first match of `what` that starts at or after `from` and ends by `to` (-1: the end);
  // -1 when there is none. A whole word has no letter, digit or underscore next to it.
  long Find(const wxString& what, long from, long to, bool matchCase, bool wholeWord) const;
  // The bounds of the word (or run of blanks, or single mark) around the position.
  void WordAround(long position, long& start, long& end) const;

 private:
  static wxString Normalised(const wxString& text);
  // Rebuilds the line starts from the line that holds `from`.
  void Index(long from);

  wxString m_text;
  std::vector<long> m_starts{0};
  long m_longest = 0;
};

}  // namespace vorn::ui
