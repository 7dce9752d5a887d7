#pragma once
// Rules the typed fields share for entries that are still being typed.
#include "core/cstring.h"

namespace kaldor {

// The value parsers refuse a lone sign or point and an exponent without digits, which are
// the way into "-5", ".5" and "1e-3"; such a beginning is judged as the entry it becomes when
// a digit follows. FALSE when the text does not end that way.
inline BOOL WithDigitToFollow(const CString& text, CString& completed) {
  if (text.IsEmpty()) return FALSE;
  const char last = text[text.GetLength() - 1];
  if (last != '-' && last != '+' && last != '.' && last != 'e' && last != 'E') return FALSE;
  completed = text + '0';
  return TRUE;
}

// The entry's first character after leading blanks is a minus sign.
inline bool BeginsWithMinus(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] != ' ') return text[i] == '-';
  }
  return false;
}

// A limit away from 0 is moved to 0 while typing: a minimum above 0 and a maximum below 0.
template <class T>
void WidenToZero(T& minimum, T& maximum, T unsetMinimum, T unsetMaximum) {
  if (minimum != unsetMinimum && minimum > T(0)) minimum = T(0);
  if (maximum != unsetMaximum && maximum < T(0)) maximum = T(0);
}

// The entry passes as it stands, or as a beginning with a digit to follow.
template <class Accepts>
BOOL AcceptsAsBeginning(const CString& text, Accepts accepts) {
  CString completed;
  return accepts(text) || (WithDigitToFollow(text, completed) && accepts(completed));
}

}  // namespace kaldor
