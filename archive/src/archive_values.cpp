// Key lines and the values of the plain types.
#include <limits>
#include <string>

#include "archive/archive_ex.h"
#include "archive_lines.h"
#include "archive_numbers.h"
#include "archive_read.h"
#include "archive_text.h"

int CArchiveEx::WriteLine(std::string_view value, const CArchiveKey& key) {
  std::string_view keyText;
  CString storage;
  bool isNull = false;
  if (!ResolveKey(key, keyText, storage, isNull)) return FALSE;
  std::string& line = line_.str();
  line.clear();
  if (isNull) {
    line += value;
  } else {
    line += keyText;
    line += '=';
    // A line end inside a keyed value would split the line and break the file for readers.
    vorn::archive::AppendOnOneLine(line, value);
  }
  line += "\r\n";
  return WriteString(line_);
}

int CArchiveEx::ReadValue(std::string_view& value, std::string_view& fileKey, const CArchiveKey& key) {
  std::string_view keyText;
  CString storage;
  bool isNull = false;
  if (!ResolveKey(key, keyText, storage, isNull)) return FALSE;
  std::string_view line;
  if (!NextEntry(line)) {
    // A value wanted where the file has ended: it is cut short.
    readPastEnd_ = lastLine_ == LineKind::end;
    return HandleError(isNull ? nullptr : std::string(keyText).c_str());
  }
  fileKey = {};
  if (isNull) {
    value = line;
    return TRUE;
  }
  if (keyText.empty()) {
    // Any key: the line splits at its first "=" (none: an empty key and the whole line).
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      value = line;
    } else {
      fileKey = line.substr(0, equals);
      value = line.substr(equals + 1);
    }
  } else {
    const std::size_t length = keyText.size();
    if (line.size() < length + 1 || line[length] != '=' ||
        !vorn::archive::EqualNoCase(line.substr(0, length), keyText)) {
      return HandleError(std::string(keyText).c_str());
    }
    fileKey = line.substr(0, length);
    value = line.substr(length + 1);
  }
  return TRUE;
}

void CArchiveEx::TakeFileKey(std::string_view fileKey, const CArchiveKey& key) {
  if (key.kind_ == CArchiveKey::Kind::pointer) key.pointer_->str().assign(fileKey);
}

int CArchiveEx::ReadLine(CString& value, const CArchiveKey& key) {
  std::string_view text, fileKey;
  if (!ReadValue(text, fileKey, key)) return FALSE;
  value.str().assign(text);
  TakeFileKey(fileKey, key);
  return TRUE;
}

int CArchiveEx::Write(const CString& value, const CArchiveKey& key) { return WriteLine(value.str(), key); }
int CArchiveEx::Write(BYTE value, const CArchiveKey& key) { return WriteLine(vorn::archive::ByteText(value).str(), key); }
int CArchiveEx::Write(int value, const CArchiveKey& key) { return WriteLine(vorn::archive::LongText(value).str(), key); }
int CArchiveEx::Write(UINT value, const CArchiveKey& key) { return WriteLine(vorn::archive::ULongText(value).str(), key); }
int CArchiveEx::Write(long value, const CArchiveKey& key) {
  // A long is 64 bits here but 32 bits in the file: a value that does not fit would come back
  // as another number, or not at all.
  if (value < std::numeric_limits<LONG>::min() || value > std::numeric_limits<LONG>::max()) {
    return HandleKeyError(key);
  }
  return WriteLine(vorn::archive::LongText(value).str(), key);
}
int CArchiveEx::Write(double value, const CArchiveKey& key) { return WriteLine(vorn::archive::DoubleText(value).str(), key); }

int CArchiveEx::Read(CString& value, const CArchiveKey& key) { return ReadLine(value, key); }

int CArchiveEx::Read(BYTE& value, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseByte(text, value); });
}

int CArchiveEx::Read(int& value, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) {
    long parsed = 0;
    if (!vorn::archive::ParseLong(text, parsed)) return false;
    value = static_cast<int>(parsed);
    return true;
  });
}

int CArchiveEx::Read(UINT& value, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseULong(text, value); });
}

int CArchiveEx::Read(long& value, const CArchiveKey& key) {
  return ReadParsed(key, [&](const CString& text) { return vorn::archive::ParseLong(text, value); });
}

int CArchiveEx::Read(double& value, const CArchiveKey& key) {
  return ReadParsed(key, [&](std::string_view text) { return vorn::archive::ParseDouble(text, value); });
}
