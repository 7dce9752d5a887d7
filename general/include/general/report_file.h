#pragma once
// Report files as they are kept on disk: plain 8-bit text with CR LF line ends and a form feed
// between pages. The writer of banded_report.h writes '\n'; this stream turns each into CR LF.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

// Writes a report file. The text goes to a new file beside the target, which takes the
// target's place only when Commit succeeds, so a report that fails half-way leaves the old
// file as it was. A private temporary report file (below) is rewritten in place instead,
// opened without following links.
class CReportFileStream : public std::ostream {
 public:
  enum class Replace { Atomically, InPlaceWithoutLinks };
  explicit CReportFileStream(std::filesystem::path target, Replace replace = Replace::Atomically);
  // Without a successful Commit the new file is removed and the target is untouched.
  ~CReportFileStream() override;
  CReportFileStream(const CReportFileStream&) = delete;
  CReportFileStream& operator=(const CReportFileStream&) = delete;

  // False when the new file could not be made (no folder, no right to write there).
  bool IsOpen() const;
  // Writes out, closes and puts the file in place; false, with the target untouched, when any
  // write failed or the file cannot take the target's place.
  bool Commit();
  const std::filesystem::path& Target() const { return m_target; }

 private:
  class CrLfFileBuffer;
  std::filesystem::path m_target;
  std::unique_ptr<CrLfFileBuffer> m_buffer;
};

// A new empty file with a unique name starting "rpt", made with mkstemp in a folder of this
// program's that only its user can enter (0700, made with mkdtemp under $XDG_RUNTIME_DIR when
// that is the user's own private folder, else under the system temporary folder). It goes with
// RemoveTemporaryReportFile, and at the latest when the program ends. An empty path when no
// such folder or file can be made.
std::filesystem::path CreateTemporaryReportFile();
// The folders above ("vorn-reports-PID-XXXXXX", each naming its process) that programs of this
// user left when they were killed; the program calls it at start, and the first temporary
// report file in a folder does it there too.
void RemoveStaleReportFolders();
void RemoveTemporaryReportFile(const std::filesystem::path& path);
// Whether the path names a temporary report file made above and not yet removed.
bool IsTemporaryReportFile(const std::filesystem::path& path);

// The size of a report file that can be read (a temporary one opened without following links);
// false with the system's error number when it cannot be opened.
bool ReportFileSize(const std::filesystem::path& path, std::uintmax_t& size, int& error);
// The whole content of a report file (a temporary one is opened without following links);
// false with the system's error number when it cannot be read.
bool ReadReportFile(const std::filesystem::path& path, std::string& bytes, int& error);
