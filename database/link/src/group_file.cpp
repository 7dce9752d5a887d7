#include "link/group_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/db_key_id.h"

namespace {

// The piece of `text` from `at` on up to the next delimiter, delimiters before it skipped; `at`
// moves past the delimiter that ends it.
CString NextPiece(const std::string& text, size_t& at, const char* delimiters) {
  at = text.find_first_not_of(delimiters, at);
  if (at == std::string::npos) {
    at = text.size();
    return CString();
  }
  const size_t end = text.find_first_of(delimiters, at);
  const size_t stop = end == std::string::npos ? text.size() : end;
  CString piece(text.substr(at, stop - at).c_str());
  at = end == std::string::npos ? text.size() : end + 1;
  return piece;
}

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Line 3's count as the C library reads it, never below 0.
long ReadCount(const std::string& line) {
  const long count = std::strtol(line.c_str(), nullptr, 10);
  return count < 0 ? 0 : count;
}

bool OpenGroupFile(const CString& path, std::ifstream& in, double* version) {
  in.open(path.str(), std::ios::binary);
  std::string header;
  if (!in || !ReadLine(in, header) || !IsGroupFileHeader(header.c_str())) return false;
  size_t at = 0;
  NextPiece(header, at, " ");
  if (version) *version = std::strtod(NextPiece(header, at, " ").str().c_str(), nullptr);
  return true;
}

}  // namespace

bool IsGroupFileHeader(const CString& line) {
  size_t at = 0;
  return NextPiece(line.str(), at, " ") == "GROUPFILE";
}

bool ReadGroupFileContents(const CString& path, CGroupFileContents& contents) {
  contents = CGroupFileContents();
  std::ifstream in;
  if (!OpenGroupFile(path, in, &contents.version)) return false;
  std::string line;
  if (!ReadLine(in, line)) return true;
  contents.description = line.c_str();
  if (!ReadLine(in, line)) return true;
  const long count = ReadCount(line);
  for (long i = 0; i < count && ReadLine(in, line); ++i) {
    CString key, zone;
    if (std::count(line.begin(), line.end(), ',') == 1) {
      // The line as written, key "," zone: an empty key stays empty.
      const size_t comma = line.find(',');
      key = line.substr(0, comma).c_str();
      zone = line.substr(comma + 1).c_str();
    } else {
      size_t at = 0;
      key = NextPiece(line, at, ",");
      zone = NextPiece(line, at, ",");
    }
    contents.identifiers.emplace_back(key, contents.version > 4.0 ? zone : CString("N/A"));
  }
  return true;
}

bool ReadGroupFileDescription(const CString& path, CString& description) {
  description.Empty();
  std::ifstream in;
  if (!OpenGroupFile(path, in, nullptr)) return false;
  std::string line;
  if (ReadLine(in, line)) description = line.c_str();
  return true;
}

void AppendKnownIdentifiers(const CGroupFileContents& contents, const CDBKeyIDArray& known, CDBKeyIDArray& out) {
  for (const auto& [key, zone] : contents.identifiers) {
    const int found = known.Find(key, zone);
    if (found >= 0) out.Add(new CDBKeyID(known.GetAt(found)));
  }
}

bool WriteGroupFile(const CString& path, const CString& description, const CDBKeyIDArray& ids, CString& reason) {
  reason.Empty();
  if (description.FindOneOf("\r\n") >= 0) {
    reason = "The group file description must be a single line.";
    return false;
  }
  for (int i = 0; i < ids.GetSize(); ++i) {
    const CDBKeyID& id = *ids.GetAt(i);
    if (id.GetCompletionKey().Find(',') >= 0 || id.GetZoneCode().Find(',') >= 0 ||
        id.GetCompletionKey().FindOneOf("\r\n") >= 0 || id.GetZoneCode().FindOneOf("\r\n") >= 0) {
      reason.Format("The identifier \"%s\" cannot be saved in a group file: its key or zone code holds a comma.",
                    id.GetIdentifier().GetString());
      return false;
    }
  }
  const std::filesystem::path target(path.str());
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "GROUPFILE 5.0\r\n" << description.str() << "\r\n" << ids.GetSize() << "\r\n";
    for (int i = 0; i < ids.GetSize(); ++i) {
      out << ids.GetAt(i)->GetCompletionKey().str() << ',' << ids.GetAt(i)->GetZoneCode().str() << "\r\n";
    }
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      reason.Format("The group file %s cannot be written.", path.GetString());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    reason.Format("The group file %s cannot be written.", path.GetString());
    return false;
  }
  return true;
}

CString GroupFileSaveName(const CString& chosen) {
  CString lower = chosen;
  lower.MakeLower();
  return lower.Find(".grp") >= 0 ? chosen : chosen + ".grp";
}
