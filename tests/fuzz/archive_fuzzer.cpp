// Reads any bytes through the sectioned archive alone. A first pass takes each line with any
// key; a second reads the file again, going to each section by name and reading each key line
// with its own key as one of the value kinds, chosen by the key. A value that reads must write
// a line that reads back as the same value.
#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_ex.h"
#include "core/archive.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "dates/date.h"
#include "fuzz_support.h"

namespace {

using vorn::fuzz::Require;

constexpr double kApplicationVersion = 2.16;

struct Line {
  bool section = false;
  CString key;  // or the section's name
};

template <class T>
T Fresh() {
  return T{};
}
template <>
CDate Fresh<CDate>() {
  return CDate(0);
}

// Writes the value under the key, then reads it back into a fresh value and writes that: the
// two lines must be the same.
template <class T>
void RoundTrip(T& value, const CString& key) {
  const auto write = [&](T& v) {
    CMemFile file;
    {
      CArchive outer(&file, CArchive::store);
      CArchiveEx archive(&outer, "Vorn", kApplicationVersion, TRUE);
      // Not the first line, where a key could be taken for a byte-order mark.
      archive.Write(CString(), nullptr);
      archive.Write(v, key);
    }
    return file.GetBytes();
  };
  const std::string first = write(value);
  CMemFile file(first);
  CArchive outer(&file, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, FALSE);
  CString opening;
  archive.ReadString(opening);
  T again = Fresh<T>();
  Require(archive.Read(again, key) != FALSE, "a written value reads back");
  Require(write(again) == first, "a value read back writes the same line");
}

void RoundTripColour(COLORREF colour, const CString& key) {
  CMemFile file;
  {
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, "Vorn", kApplicationVersion, TRUE);
    archive.Write(CString(), nullptr);
    archive.WriteColor(colour, key);
  }
  CMemFile in(file.GetBytes());
  CArchive outer(&in, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, FALSE);
  CString opening;
  archive.ReadString(opening);
  COLORREF again = 0;
  Require(archive.ReadColor(again, key) != FALSE && again == (colour & 0xFFFFFFu), "a written colour reads back");
}

// Reads the line with its key as the kind the key's letters choose.
void ReadTyped(CArchiveEx& archive, const CString& key) {
  unsigned choice = 0;
  for (const char ch : key.str()) choice = choice * 31 + static_cast<unsigned char>(ch);
  switch (choice % 12) {
    case 0: {
      CString v;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 1: {
      BYTE v = 0;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 2: {
      int v = 0;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 3: {
      UINT v = 0;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 4: {
      long v = 0;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 5: {
      double v = 0;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 6: {
      CDate v(0);
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 7: {
      COLORREF v = 0;
      if (archive.ReadColor(v, key)) RoundTripColour(v, key);
      break;
    }
    case 8: {
      RECT v{};
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 9: {
      CSize v;
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    case 10: {
      POINT v{};
      if (archive.Read(v, key)) RoundTrip(v, key);
      break;
    }
    default: {
      double julian = 0;
      archive.ReadDate(julian, key);
      break;
    }
  }
}

std::vector<Line> Lines(const std::string& bytes) {
  std::vector<Line> lines;
  CMemFile file(bytes);
  CArchive outer(&file, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, FALSE);
  CString text;
  while (archive.ReadString(text)) {
    Line line;
    const std::string& s = text.str();
    if (s.size() >= 3 && s.front() == '[' && s.back() == ']') {
      line.section = true;
      line.key = CString(s.substr(1, s.size() - 2));
    } else {
      const std::size_t equals = s.find('=');
      if (equals != std::string::npos) line.key = CString(s.substr(0, equals));
    }
    lines.push_back(line);
  }
  return lines;
}

void ReadHeader(const std::string& bytes, BOOL reportErrors) {
  CMemFile file(bytes);
  CArchive outer(&file, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, reportErrors);
  try {
    archive.ReadHeader();
  } catch (CArchiveException* e) {
    Require(reportErrors, "a quiet read throws no archive error");
    e->Delete();
  }
}

void ReadValues(const std::string& bytes, const std::vector<Line>& lines, BOOL reportErrors) {
  CMemFile file(bytes);
  CArchive outer(&file, CArchive::load);
  CArchiveEx archive(&outer, "Vorn", kApplicationVersion, reportErrors);
  try {
    for (const Line& line : lines) {
      if (line.section) {
        archive.GoToSection(line.key);
      } else if (line.key.IsEmpty()) {
        CString text;
        archive.Read(text, nullptr);
      } else {
        ReadTyped(archive, line.key);
      }
    }
    CString name;
    archive.ReadSectionHeader(name);
  } catch (CArchiveException* e) {
    Require(reportErrors, "a quiet read throws no archive error");
    e->Delete();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CRecordingMessageSink sink;
  const CScopedMessageSink scopedSink(&sink);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<Line> lines = Lines(bytes);
  for (const BOOL reportErrors : {FALSE, TRUE}) {
    ReadHeader(bytes, reportErrors);
    ReadValues(bytes, lines, reportErrors);
  }
  return 0;
}
