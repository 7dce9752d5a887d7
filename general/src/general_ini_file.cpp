#include "general/general_ini_file.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

#include "controls/double.h"
#include "controls/integers.h"
#include "core/profile.h"
#include "dates/date.h"

namespace {

constexpr const char* kColourSuffix = "Red Green Blue";
constexpr const char* kRectSuffix = "Rect left top right bottom";
constexpr const char* kSizeSuffix = "cx cy";
constexpr const char* kDateSuffix = "Date";
constexpr const char* kTrackerSuffix = "RectTracker";
constexpr const char* kHandleSizeSuffix = "Handle Size";

CString Suffixed(const char* key, const char* suffix) { return CString(key) + suffix; }

bool IsQuoted(const CString& text) {
  return !text.IsEmpty() && text[0] == '"' && text[text.GetLength() - 1] == '"';
}

// The blank-separated tokens of a text, as strtok finds them.
std::vector<CString> Tokens(const CString& text) {
  std::vector<CString> tokens;
  int start = 0;
  for (CString token = text.Tokenize(" ", start); start >= 0; token = text.Tokenize(" ", start)) {
    tokens.push_back(token);
  }
  return tokens;
}

// What atoi makes of a token: blanks, a sign and the digits that follow; 0 without digits.
// Numbers beyond an int are held at its limits instead of overflowing.
long long AtoiValue(const CString& token) {
  const char* p = token.GetString();
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max() + 1LL;
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return value;
}

// A colour part: digits only, 0 to 255. Signs, letters and larger numbers are refused rather
// than wrapped into a byte.
bool ColourPart(const CString& token, long long& value) {
  const std::string& text = token.str();
  if (text.empty() || text.size() > 3) return false;
  unsigned part = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
  if (error != std::errc() || end != text.data() + text.size() || part > 255) return false;
  value = part;
  return true;
}

template <class Value, class Number>
int ReadValue(const CGeneralIniFile& ini, const char* section, const char* key, Number* out) {
  CString text;
  if (!ini.GetProfile(section, key, text)) return FALSE;
  typename Value::value_type value{};
  if (!Value::ValidateAndGet(text, value, nullptr)) return FALSE;
  *out = static_cast<Number>(value);
  return TRUE;
}

}  // namespace

CString CGeneralIniFile::FileName() const {
  return m_strFileName.IsEmpty() ? GetApplicationProfilePath() : m_strFileName;
}

int CGeneralIniFile::ReadRaw(const char* section, const char* key, CString& value, int bufferSize) const {
  CString text;
  if (m_strFileName.IsEmpty()) {
    text = GetProfileString(section, key, kMissing);
  } else {
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize), '\0');
    GetPrivateProfileString(section, key, kMissing, buffer.data(), static_cast<DWORD>(buffer.size()), m_strFileName);
    text = buffer.data();
  }
  if (text == kMissing) return FALSE;
  value = text;
  return TRUE;
}

int CGeneralIniFile::GetProfile(const char* section, const char* key, CString& value) const {
  CString text;
  if (!ReadRaw(section, key, text, kTextBufferSize)) return FALSE;
  if (text.GetLength() > 2 && IsQuoted(text)) text = text.Mid(1, text.GetLength() - 2);
  value = text;
  return TRUE;
}

int CGeneralIniFile::GetProfile(const char* section, const char* key, char* buffer, int size) const {
  CString text;
  if (!buffer || !GetProfile(section, key, text) || text.GetLength() >= size) return FALSE;
  std::copy(text.GetString(), text.GetString() + text.GetLength() + 1, buffer);
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const char* key, const char* value) const {
  CString stored;
  const char* written = value;
  if (value && *value) {
    const CString text(value);
    if (text[text.GetLength() - 1] == ' ' || IsQuoted(text)) {
      stored = "\"" + text + "\"";
      written = stored;
    }
  }
  if (m_strFileName.IsEmpty()) return WriteProfileString(section, key, written);
  return WritePrivateProfileString(section, key, written, m_strFileName);
}

// ---- Numbers -------------------------------------------------------------------------------

int CGeneralIniFile::GetProfile(const char* section, const char* key, int* value) const {
  return ReadValue<CLong>(*this, section, key, value);
}
int CGeneralIniFile::GetProfile(const char* section, const char* key, long* value) const {
  return ReadValue<CLong>(*this, section, key, value);
}
int CGeneralIniFile::GetProfile(const char* section, const char* key, BYTE* value) const {
  return ReadValue<CByte>(*this, section, key, value);
}
int CGeneralIniFile::GetProfile(const char* section, const char* key, UINT* value) const {
  return ReadValue<CULong>(*this, section, key, value);
}

int CGeneralIniFile::GetProfile(const char* section, const char* key, double* value) const {
  CString text;
  double number = 0.0;
  if (!GetProfile(section, key, text) || !CDouble::ValidateAndGet(text, number, nullptr, -1, 0, 0)) return FALSE;
  *value = number;
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const char* key, int value) const {
  return WriteProfile(section, key, CLong::Format(static_cast<LONG>(value)).GetString());
}
int CGeneralIniFile::WriteProfile(const char* section, const char* key, long value) const {
  return WriteProfile(section, key, CLong::Format(static_cast<LONG>(value)).GetString());
}
int CGeneralIniFile::WriteProfile(const char* section, const char* key, BYTE value) const {
  return WriteProfile(section, key, CByte::Format(value).GetString());
}
int CGeneralIniFile::WriteProfile(const char* section, const char* key, UINT value) const {
  return WriteProfile(section, key, CULong::Format(static_cast<ULONG>(value)).GetString());
}
int CGeneralIniFile::WriteProfile(const char* section, const char* key, double value) const {
  return WriteProfile(section, key, CDouble::Format(value, -1, 0, 0).GetString());
}

// ---- Compound values -----------------------------------------------------------------------

int CGeneralIniFile::ReadNumbers(const char* section, const char* key, int count, long long* numbers) const {
  char buffer[kCompoundBufferSize];
  if (!GetProfile(section, key, buffer, kCompoundBufferSize)) return FALSE;
  const std::vector<CString> tokens = Tokens(buffer);
  if (static_cast<int>(tokens.size()) < count) return FALSE;
  for (int i = 0; i < count; ++i) numbers[i] = AtoiValue(tokens[static_cast<std::size_t>(i)]);
  return TRUE;
}

int CGeneralIniFile::GetProfileColor(const char* section, const char* key, COLORREF* colour) const {
  char buffer[kCompoundBufferSize];
  if (!GetProfile(section, key, buffer, kCompoundBufferSize)) return FALSE;
  const std::vector<CString> tokens = Tokens(buffer);
  if (tokens.size() < 3) return FALSE;
  long long part[3];
  for (int i = 0; i < 3; ++i) {
    if (!ColourPart(tokens[static_cast<std::size_t>(i)], part[i])) return FALSE;
  }
  *colour = static_cast<COLORREF>(part[0] | (part[1] << 8) | (part[2] << 16));
  return TRUE;
}

int CGeneralIniFile::WriteProfileColor(const char* section, const char* key, const COLORREF* colour) const {
  CString text;
  text.Format("%d %d %d", static_cast<int>(*colour & 0xFF), static_cast<int>((*colour >> 8) & 0xFF),
              static_cast<int>((*colour >> 16) & 0xFF));
  return WriteProfile(section, key, text.GetString());
}

int CGeneralIniFile::GetProfile(const char* section, COLORREF* colour, const char* key) const {
  return GetProfileColor(section, Suffixed(key, kColourSuffix), colour);
}

int CGeneralIniFile::WriteProfile(const char* section, const COLORREF* colour, const char* key) const {
  return WriteProfileColor(section, Suffixed(key, kColourSuffix), colour);
}

int CGeneralIniFile::GetProfile(const char* section, RECT* rect, const char* key) const {
  long long n[4];
  if (!ReadNumbers(section, Suffixed(key, kRectSuffix), 4, n)) return FALSE;
  *rect = RECT{static_cast<LONG>(n[0]), static_cast<LONG>(n[1]), static_cast<LONG>(n[2]), static_cast<LONG>(n[3])};
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const RECT* rect, const char* key) const {
  CString text;
  text.Format("%d %d %d %d", static_cast<int>(rect->left), static_cast<int>(rect->top), static_cast<int>(rect->right),
              static_cast<int>(rect->bottom));
  return WriteProfile(section, Suffixed(key, kRectSuffix), text.GetString());
}

int CGeneralIniFile::GetProfile(const char* section, CSize& size, const char* key) const {
  long long n[2];
  if (!ReadNumbers(section, Suffixed(key, kSizeSuffix), 2, n)) return FALSE;
  size = CSize(static_cast<int>(n[0]), static_cast<int>(n[1]));
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const CSize& size, const char* key) const {
  CString text;
  text.Format("%d %d", static_cast<int>(size.cx), static_cast<int>(size.cy));
  return WriteProfile(section, Suffixed(key, kSizeSuffix), text.GetString());
}

int CGeneralIniFile::GetProfile(const char* section, CDate& date, const char* key) const {
  double julian = 0.0;
  if (!GetProfile(section, Suffixed(key, kDateSuffix), &julian)) return FALSE;
  date = julian;
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const CDate& date, const char* key) const {
  return WriteProfile(section, Suffixed(key, kDateSuffix), date.JulianValue());
}

CString CGeneralIniFile::TrackerKey(const char* key) { return Suffixed(key, kTrackerSuffix); }

CString CGeneralIniFile::TrackerHandleKey(const char* key) { return TrackerKey(key) + kHandleSizeSuffix; }

// ---- Fonts ---------------------------------------------------------------------------------

namespace {

constexpr const char* kLongFontKeys[] = {"Height", "Width", "Escapement", "Orientation", "Weight"};
constexpr const char* kByteFontKeys[] = {"Italic",  "Underline",      "Strikeout", "Charset",
                                         "Precision", "Clip precision", "Quality",   "Pitch and family"};
constexpr const char* kFaceNameKey = "Face name";

LONG* LongFields(LOGFONT& font, int index) {
  LONG* fields[] = {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight};
  return fields[index];
}

BYTE* ByteFields(LOGFONT& font, int index) {
  BYTE* fields[] = {&font.lfItalic,         &font.lfUnderline,     &font.lfStrikeOut, &font.lfCharSet,
                    &font.lfOutPrecision,   &font.lfClipPrecision, &font.lfQuality,   &font.lfPitchAndFamily};
  return fields[index];
}

}  // namespace

int CGeneralIniFile::GetProfile(const char* section, LOGFONT* font, const char* key) const {
  LOGFONT read{};
  for (int i = 0; i < 5; ++i) {
    LONG value = 0;
    const bool found = GetProfile(section, Suffixed(key, kLongFontKeys[i]), &value);
    // The height alone may be missing: the font then takes its height from elsewhere.
    if (!found && i != 0) return FALSE;
    if (found) *LongFields(read, i) = value;
  }
  for (int i = 0; i < 8; ++i) {
    if (!GetProfile(section, Suffixed(key, kByteFontKeys[i]), ByteFields(read, i))) return FALSE;
  }
  if (!GetProfile(section, Suffixed(key, kFaceNameKey), read.lfFaceName, LF_FACESIZE)) return FALSE;
  *font = read;
  return TRUE;
}

int CGeneralIniFile::WriteProfile(const char* section, const LOGFONT* font, const char* key) const {
  LOGFONT copy = *font;
  for (int i = 0; i < 5; ++i) {
    if (!WriteProfile(section, Suffixed(key, kLongFontKeys[i]), static_cast<int>(*LongFields(copy, i)))) return FALSE;
  }
  for (int i = 0; i < 8; ++i) {
    if (!WriteProfile(section, Suffixed(key, kByteFontKeys[i]), *ByteFields(copy, i))) return FALSE;
  }
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';
  return WriteProfile(section, Suffixed(key, kFaceNameKey), copy.lfFaceName);
}
