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

// The plain value kinds and the colour, whose members have names of their own.
template <class T>
struct CValueLines {
  static void Write(CArchiveEx& archive, T& value, const CString& key) { archive.Write(value, key); }
  static int Read(CArchiveEx& archive, T& value, const CString& key) { return archive.Read(value, key); }
};
struct CColour {
  COLORREF value = 0;
};
template <>
struct CValueLines<CColour> {
  static void Write(CArchiveEx& archive, CColour& colour, const CString& key) { archive.WriteColor(colour.value, key); }
  static int Read(CArchiveEx& archive, CColour& colour, const CString& key) { return archive.ReadColor(colour.value, key); }
};

// The line the value writes, after an empty one: not the first line, where a key could be
// taken for a byte-order mark.
template <class T>
std::string WrittenLine(T& value, const CString& key) {
  CMemFile file;
  {
    CArchive outer(&file, CArchive::store);
    CArchiveEx archive(&outer, "Vorn", kApplicationVersion, TRUE);
    archive.Write(CString(), nullptr);
    CValueLines<T>::Write(archive, value, key);
  }
  return file.GetBytes();
}

// Reads a value of the line's key; one that reads must write a line that reads back into a
// fresh value, which writes the same line again.
template <class T>
void ReadAndWriteAgain(CArchiveEx& archive, const CString& key, T value, const T& fresh) {
  if (!CValueLines<T>::Read(archive, value, key)) return;
  const std::string first = WrittenLine(value, key);
  CMemFile file(first);
  CArchive outer(&file, CArchive::load);
  CArchiveEx written(&outer, "Vorn", kApplicationVersion, FALSE);
  CString opening;
  written.ReadString(opening);
  T again = fresh;
  Require(CValueLines<T>::Read(written, again, key) != FALSE, "a written value reads back");
  Require(WrittenLine(again, key) == first, "a value read back writes the same line");
}

// Reads the line with its key as the kind the key's letters choose.
void ReadTyped(CArchiveEx& archive, const CString& key) {
  unsigned choice = 0;
  for (const char ch : key.str()) choice = choice * 31 + static_cast<unsigned char>(ch);
  switch (choice % 12) {
    case 0: return ReadAndWriteAgain(archive, key, CString(), CString());
    case 1: return ReadAndWriteAgain<BYTE>(archive, key, 0, 0);
    case 2: return ReadAndWriteAgain<int>(archive, key, 0, 0);
    case 3: return ReadAndWriteAgain<UINT>(archive, key, 0, 0);
    case 4: return ReadAndWriteAgain<long>(archive, key, 0, 0);
    case 5: return ReadAndWriteAgain<double>(archive, key, 0, 0);
    case 6: return ReadAndWriteAgain(archive, key, CDate(0), CDate(0));
    case 7: return ReadAndWriteAgain(archive, key, CColour{}, CColour{});
    case 8: return ReadAndWriteAgain(archive, key, RECT{}, RECT{});
    case 9: return ReadAndWriteAgain(archive, key, CSize(), CSize());
    case 10: return ReadAndWriteAgain(archive, key, POINT{}, POINT{});
    default: {
      double julian = 0;
      archive.ReadDate(julian, key);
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
