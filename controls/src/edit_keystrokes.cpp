// What a single-line edit does with a keystroke, so that keystrokes can be judged on a text
// alone.
#include <algorithm>

#include "controls/edit_logic.h"

namespace {

// The selection within the text, start before end; an end of -1 runs to the end of the text.
void Bounds(const EditSnapshot& s, int& first, int& last) {
  const int length = s.text.GetLength();
  const int end = s.end < 0 ? length : s.end;
  first = std::clamp(std::min(s.start, end), 0, length);
  last = std::clamp(std::max(s.start, end), 0, length);
}

EditSnapshot Replaced(const EditSnapshot& s, int first, int last, const CString& insert) {
  EditSnapshot result;
  result.text = s.text.Left(first) + insert + s.text.Mid(last);
  result.start = result.end = first + insert.GetLength();
  return result;
}

}  // namespace

EditSnapshot ApplyKeystroke(const EditSnapshot& current, const Keystroke& key) {
  int first = 0;
  int last = 0;
  Bounds(current, first, last);
  switch (key.event) {
    case EditEvent::Character:
      if (key.character == '\b') {
        if (first == last && first > 0) --first;
        return Replaced(current, first, last, CString());
      }
      if (static_cast<unsigned char>(key.character) < 0x20) return current;
      return Replaced(current, first, last, CString(key.character));
    case EditEvent::EditingKey:
      if (first == last && last < current.text.GetLength()) ++last;
      return Replaced(current, first, last, CString());
    case EditEvent::Paste:
      return Replaced(current, first, last, key.pasted.SpanExcluding("\r\n"));
  }
  return current;
}
