// The one-line text form of a font record: fourteen fields separated by commas.
#include <cstring>

#include "controls/integers.h"
#include "controls/stringex.h"

namespace {

constexpr int kFontFields = 14;
constexpr int kLongFields = 5;

LONG* LongMember(LOGFONT& f, int i) {
  LONG* members[kLongFields] = {&f.lfHeight, &f.lfWidth, &f.lfEscapement, &f.lfOrientation, &f.lfWeight};
  return members[i];
}

BYTE* ByteMember(LOGFONT& f, int i) {
  BYTE* members[] = {&f.lfItalic,       &f.lfUnderline,     &f.lfStrikeOut, &f.lfCharSet,
                     &f.lfOutPrecision, &f.lfClipPrecision, &f.lfQuality,   &f.lfPitchAndFamily};
  return members[i];
}

constexpr int kByteFields = kFontFields - kLongFields - 1;

}  // namespace

CString& CStringEx::FormatFromFont(const LOGFONT& font, CString& out) {
  LOGFONT f = font;
  CString text;
  for (int i = 0; i < kLongFields; ++i) text += CLong::Format(*LongMember(f, i)) + ",";
  for (int i = 0; i < kByteFields; ++i) text += CByte::Format(*ByteMember(f, i)) + ",";
  // The face name may fill its array without a terminating zero.
  text.Append(font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)));
  out = text;
  return out;
}

void CStringEx::FormatFromFont(const LOGFONT& font) { FormatFromFont(font, *this); }

bool CStringEx::FormatToFont(const CString& text, LOGFONT& font) {
  CStringArray fields;
  if (Tokenize(text, fields, ",") != kFontFields) return false;
  LOGFONT read = font;
  for (int i = 0; i < kLongFields; ++i) {
    if (!CLong::ValidateAndGet(fields[i], *LongMember(read, i), nullptr)) return false;
  }
  for (int i = 0; i < kByteFields; ++i) {
    if (!CByte::ValidateAndGet(fields[kLongFields + i], *ByteMember(read, i), nullptr)) return false;
  }
  const CString& face = fields[kFontFields - 1];
  if (face.GetLength() >= LF_FACESIZE) return false;
  std::memset(read.lfFaceName, 0, sizeof read.lfFaceName);
  std::memcpy(read.lfFaceName, face.GetString(), static_cast<std::size_t>(face.GetLength()));
  font = read;
  return true;
}

bool CStringEx::FormatToFont(LOGFONT& font) const { return FormatToFont(*this, font); }
