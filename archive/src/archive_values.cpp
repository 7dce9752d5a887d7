// Key lines and the values of the plain types.
#include <limits>
#include <string>

#include "archive/archive_ex.h"
#include "archive_numbers.h"
#include "archive_read.h"
#include "archive_text.h"

int CArchiveEx::WriteLine(const CString& value, const CArchiveKey& key) {
  CString keyText;
  bool isNull = false;
  if (!ResolveKey(key, keyText, isNull)) return FALSE;
  CString line;
  std::string& text = line.str();
  if (isNull) {
    text.reserve(value.GetLength() + 2);
    text += value.str();
  } else {
    // A line end inside a keyed value would split the line and break the file for readers.
    const CString single = vorn::archive::OneLine(value);
    text.reserve(keyText.GetLength() + single.GetLength() + 3);
    text += keyText.str();
    text += '=';
    text += single.str();
  }
  text += "\r\n";
  return WriteString(line);
}

int CArchiveEx::ReadLine(CString& value, const CArchiveKey& key, CString& keyText) {
  bool isNull = false;
  if (!ResolveKey(key, keyText, isNull)) return FALSE;
  CString line;
  if (!ReadString(line)) return HandleError(isNull ? nullptr : keyText.GetString());
  if (isNull) {
    value = std::move(line.str());
    return TRUE;
  }
  const std::string& s = line.str();
  CString fileKey;
  if (keyText.IsEmpty()) {
    // Any key: the line splits at its first "=" (none: an empty key and the whole line).
    const std::size_t equals = s.find('=');
    if (equals == std::string::npos) {
      value = s;
    } else {
      fileKey = std::string_view(s).substr(0, equals);
      value = std::string_view(s).substr(equals + 1);
    }
  } else {
    const std::size_t length = static_cast<std::size_t>(keyText.GetLength());
    if (s.size() < length + 1 || s[length] != '=' ||
        !vorn::archive::EqualNoCase(std::string_view(s).substr(0, length), keyText.str())) {
      return HandleError(keyText);
    }
    fileKey = std::string_view(s).substr(0, length);
    value = std::string_view(s).substr(length + 1);
  }
  if (key.kind_ == CArchiveKey::Kind::pointer) *key.pointer_ = fileKey;
  return TRUE;
}

int CArchiveEx::Write(const CString& value, CArchiveKey key) { return WriteLine(value, key); }
int CArchiveEx::Write(BYTE value, CArchiveKey key) { return WriteLine(vorn::archive::ByteText(value), key); }
int CArchiveEx::Write(int value, CArchiveKey key) { return WriteLine(vorn::archive::LongText(value), key); }
int CArchiveEx::Write(UINT value, CArchiveKey key) { return WriteLine(vorn::archive::ULongText(value), key); }
int CArchiveEx::Write(long value, CArchiveKey key) {
  // A long is 64 bits here but 32 bits in the file: a value that does not fit would come back
  // as another number, or not at all.
  if (value < std::numeric_limits<LONG>::min() || value > std::numeric_limits<LONG>::max()) {
    CString keyText;
    bool isNull = false;
    if (!ResolveKey(key, keyText, isNull)) return FALSE;
    return HandleError(keyText);
  }
  return WriteLine(vorn::archive::LongText(value), key);
}
int CArchiveEx::Write(double value, CArchiveKey key) { return WriteLine(vorn::archive::DoubleText(value), key); }

int CArchiveEx::Read(CString& value, CArchiveKey key) {
  CString keyText;
  return ReadLine(value, key, keyText);
}

int CArchiveEx::Read(BYTE& value, CArchiveKey key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseByte(text, value); });
}

int CArchiveEx::Read(int& value, CArchiveKey key) {
  return ReadParsed(key, [&](const CString& text) {
    long parsed = 0;
    if (!vorn::archive::ParseLong(text, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
  });
}

int CArchiveEx::Read(UINT& value, CArchiveKey key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseULong(text, value); });
}

int CArchiveEx::Read(long& value, CArchiveKey key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseLong(text, value); });
}

int CArchiveEx::Read(double& value, CArchiveKey key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseDouble(text, value); });
}
