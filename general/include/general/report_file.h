#pragma once
// Report files as they are kept on disk: plain 8-bit text with CR LF line ends and a form feed
// between pages. The writer of banded_report.h writes '\n'; this stream turns each into CR LF.
#include <filesystem>
#include <memory>
#include <ostream>

// Writes a report file. The text goes to a new file beside the target, which takes the
// target's place only when Commit succeeds, so a report that fails half-way leaves the old
// file as it was.
class CReportFileStream : public std::ostream {
 public:
  explicit CReportFileStream(std::filesystem::path target);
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

// A new empty file with a unique name starting "rpt" in the system temporary folder; an empty
// path when there is no such folder or no file can be made in it.
std::filesystem::path CreateTemporaryReportFile();
