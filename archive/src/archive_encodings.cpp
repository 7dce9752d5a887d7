// The value texts of dates, colours, rectangles, sizes, points and double points.
#include <vector>

#include "archive/archive_ex.h"
#include "archive_numbers.h"
#include "archive_read.h"
#include "archive_text.h"
#include "dates/date.h"

namespace {

using vorn::archive::SpaceSeparatedParts;

// Parses the first count parts of the text into out; fails when any of them is missing or
// does not parse. Further parts are ignored.
template <class T, class Parse>
bool ParseParts(const CString& text, std::size_t count, T* out, Parse parse) {
  const std::vector<CString> parts = SpaceSeparatedParts(text);
  if (parts.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!parse(parts[i], out[i])) return false;
  }
  return true;
}

// Parses one whole number per target from the first parts of the text and sets the targets
// only when every one has parsed.
bool ParseLongsInto(const CString& text, std::initializer_list<LONG*> targets) {
  LONG parsed[4] = {0, 0, 0, 0};
  const bool ok = ParseParts(text, targets.size(), parsed, [](const CString& part, LONG& value) {
    long number = 0;
    if (!vorn::archive::ParseLong(part, number)) return false;
    value = static_cast<LONG>(number);
    return true;
  });
  if (!ok) return false;
  const LONG* next = parsed;
  for (LONG* target : targets) *target = *next++;
  return true;
}

CString JoinedLongs(std::initializer_list<long> values) {
  CString text;
  for (long value : values) {
    if (!text.IsEmpty()) text += ' ';
    text += vorn::archive::LongText(value);
  }
  return text;
}

}  // namespace

int CArchiveEx::Write(CDate& date, const CArchiveKey& key) {
  CString text;
  date.FmtMMsDDsYYYY(text, '/');
  return WriteLine(text.str(), key);
}

int CArchiveEx::Read(CDate& date, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) {
    CDate working(0);
    working = date;
    if (!working.NewDate(text)) return false;
    date = working;
    return true;
  });
}

int CArchiveEx::WriteDate(double julian, const CArchiveKey& key) {
  CDate date(julian);
  return Write(date, key);
}

int CArchiveEx::ReadDate(double& julian, const CArchiveKey& key) {
  CDate working(0);
  if (!Read(working, key)) return HandleError(nullptr);
  julian = working.JulianValue();
  return TRUE;
}

int CArchiveEx::WriteColor(COLORREF colour, const CArchiveKey& key) {
  return WriteLine(JoinedLongs({GetRValue(colour), GetGValue(colour), GetBValue(colour)}).str(), key);
}

int CArchiveEx::ReadColor(COLORREF& colour, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) {
    // Digits and spaces only: no signs, commas or tabs.
    if (text.str().find_first_not_of("0123456789 ") != std::string::npos) return false;
    BYTE rgb[3] = {0, 0, 0};
    if (!ParseParts(text, 3, rgb, vorn::archive::ParseByte)) return false;
    colour = RGB(rgb[0], rgb[1], rgb[2]);
    return true;
  });
}

int CArchiveEx::Write(RECT& rect, const CArchiveKey& key) {
  return WriteLine(JoinedLongs({rect.left, rect.top, rect.right, rect.bottom}).str(), key);
}

int CArchiveEx::Read(RECT& rect, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) {
    return ParseLongsInto(text, {&rect.left, &rect.top, &rect.right, &rect.bottom});
  });
}

int CArchiveEx::Write(CSize& size, const CArchiveKey& key) { return WriteLine(JoinedLongs({size.cx, size.cy}).str(), key); }

int CArchiveEx::Read(CSize& size, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) { return ParseLongsInto(text, {&size.cx, &size.cy}); });
}

int CArchiveEx::Write(POINT& point, const CArchiveKey& key) { return WriteLine(JoinedLongs({point.x, point.y}).str(), key); }

int CArchiveEx::Read(POINT& point, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) { return ParseLongsInto(text, {&point.x, &point.y}); });
}

// Both coordinates with all their digits; readers of old files, which held whole numbers,
// parse fractions all the same.
int CArchiveEx::Write(DPOINT& point, const CArchiveKey& key) {
  return WriteLine((vorn::archive::DoubleText(point.x) + " " + vorn::archive::DoubleText(point.y)).str(), key);
}

int CArchiveEx::Read(DPOINT& point, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) {
    double parts[2] = {0, 0};
    const auto parseDouble = [](const CString& part, double& value) {
      return vorn::archive::ParseDouble(part.str(), value);
    };
    if (!ParseParts(text, 2, parts, parseDouble)) return false;
    point = DPOINT{parts[0], parts[1]};
    return true;
  });
}
