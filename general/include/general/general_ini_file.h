#pragma once
// CGeneralIniFile: settings of the INI kind (section, key, text) in a named INI file or, when
// no file is named, in the application profile, with typed values stored under the caller's
// key or a family of keys made from it by a fixed suffix ("Red Green Blue", "Rect left top
// right bottom", "cx cy", "Date", "RectTracker", and the fourteen font keys).
//
// Every member answers nonzero for success. Reads leave their output untouched on failure;
// a stored text equal to the missing-value sentinel counts as a missing key.
//
// UINT and COLORREF are one type here, so the colour stored under the caller's key itself is
// read and written by GetProfileColor/WriteProfileColor; the suffixed colour keeps the
// (section, colour, key) form of the other compound values.
#include <concepts>

#include "core/cstring.h"
#include "core/geometry.h"
#include "core/logfont.h"
#include "core/object.h"
#include "core/wintypes.h"

class CDate;

class CGeneralIniFile : public CObject {
 public:
  // The default of every read; a read that gives it back found nothing.
  static constexpr const char* kMissing = "~`^%#";
  static constexpr int kTextBufferSize = 1000;
  static constexpr int kCompoundBufferSize = 100;

  CGeneralIniFile() = default;
  explicit CGeneralIniFile(const char* fileName) : m_strFileName(fileName) {}
  explicit CGeneralIniFile(const CString& fileName) : m_strFileName(fileName) {}
  ~CGeneralIniFile() override = default;

  // The file read and written: the named one, or the application profile's.
  CString FileName() const;

  // ---- Plain text
  // One pair of double quotes around a text longer than two characters is taken off.
  int GetProfile(const char* section, const char* key, CString& value) const;
  // Copies the text only when it is shorter than size.
  int GetProfile(const char* section, const char* key, char* buffer, int size) const;
  // A null value removes the key. A value ending in a blank, or in double quotes at both ends,
  // is stored in one more pair of quotes so that it reads back as it was.
  int WriteProfile(const char* section, const char* key, const char* value) const;

  // ---- Numbers (an empty stored text reads as 0, or as no value for a double)
  int GetProfile(const char* section, const char* key, int* value) const;
  int GetProfile(const char* section, const char* key, long* value) const;
  int GetProfile(const char* section, const char* key, BYTE* value) const;
  int GetProfile(const char* section, const char* key, UINT* value) const;
  int GetProfile(const char* section, const char* key, double* value) const;
  int WriteProfile(const char* section, const char* key, int value) const;
  int WriteProfile(const char* section, const char* key, long value) const;
  int WriteProfile(const char* section, const char* key, BYTE value) const;
  int WriteProfile(const char* section, const char* key, UINT value) const;
  int WriteProfile(const char* section, const char* key, double value) const;

  // ---- Compound values: blank-separated numbers
  // "red green blue"; each a whole number 0 to 255, else the read fails.
  int GetProfileColor(const char* section, const char* key, COLORREF* colour) const;
  int WriteProfileColor(const char* section, const char* key, const COLORREF* colour) const;
  int GetProfile(const char* section, COLORREF* colour, const char* key) const;
  int WriteProfile(const char* section, const COLORREF* colour, const char* key) const;
  // "left top right bottom".
  int GetProfile(const char* section, RECT* rect, const char* key) const;
  int WriteProfile(const char* section, const RECT* rect, const char* key) const;
  // "cx cy".
  int GetProfile(const char* section, CSize& size, const char* key) const;
  int WriteProfile(const char* section, const CSize& size, const char* key) const;
  // The Julian value as a double.
  int GetProfile(const char* section, CDate& date, const char* key) const;
  int WriteProfile(const char* section, const CDate& date, const char* key) const;

  // A rectangle tracker (the window layer's CRectTracker or anything with its members): the
  // style, the rectangle, the minimum size and the handle size, in that order. The read works
  // on a new tracker and copies it over the caller's only when all four were read.
  template <class Tracker>
    requires requires(Tracker t) {
      { t.m_nStyle } -> std::convertible_to<UINT>;
      { t.m_rect } -> std::convertible_to<RECT>;
      { t.m_sizeMin } -> std::convertible_to<SIZE>;
      { t.m_nHandleSize } -> std::convertible_to<int>;
    }
  int GetProfile(const char* section, Tracker& tracker, const char* key) const {
    const CString stem = TrackerKey(key);
    Tracker read;
    CSize minimum;
    if (!GetProfile(section, stem, &read.m_nStyle) || !GetProfile(section, &read.m_rect, stem) ||
        !GetProfile(section, minimum, stem) || !GetProfile(section, TrackerHandleKey(key), &read.m_nHandleSize)) {
      return FALSE;
    }
    read.m_sizeMin = minimum;
    tracker = read;
    return TRUE;
  }
  template <class Tracker>
    requires requires(const Tracker t) {
      { t.m_nStyle } -> std::convertible_to<UINT>;
      { t.m_rect } -> std::convertible_to<RECT>;
      { t.m_sizeMin } -> std::convertible_to<SIZE>;
      { t.m_nHandleSize } -> std::convertible_to<int>;
    }
  int WriteProfile(const char* section, const Tracker& tracker, const char* key) const {
    const CString stem = TrackerKey(key);
    const RECT rect = tracker.m_rect;
    return WriteProfile(section, stem, static_cast<UINT>(tracker.m_nStyle)) && WriteProfile(section, &rect, stem) &&
           WriteProfile(section, CSize(tracker.m_sizeMin), stem) &&
           WriteProfile(section, TrackerHandleKey(key), static_cast<int>(tracker.m_nHandleSize));
  }

  // ---- Fonts: fourteen keys, key + "Height" ... key + "Face name". The height may be
  // missing (it reads as 0); any other key missing or invalid fails the read.
  int GetProfile(const char* section, LOGFONT* font, const char* key) const;
  int WriteProfile(const char* section, const LOGFONT* font, const char* key) const;

 private:
  static CString TrackerKey(const char* key);
  static CString TrackerHandleKey(const char* key);
  // The stored text with the sentinel as default; FALSE when it is missing.
  int ReadRaw(const char* section, const char* key, CString& value, int bufferSize) const;
  int ReadNumbers(const char* section, const char* key, int count, long long* numbers) const;

  CString m_strFileName;
};
