#pragma once
// Writing an archive into a scratch file and reading one from given bytes, with the message
// sink recording what would have been shown.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "archive/archive_ex.h"
#include "core/archive.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "scratch_folder.h"

namespace vorn::archive::testing {

// A test name made of the case's text: its letters and digits, after the case's index.
inline std::string CaseName(std::size_t index, const char* text) {
  std::string name = "Case" + std::to_string(index) + "_";
  for (const char* p = text; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
}
inline const char* kAppName = "Vorn";
inline constexpr double kAppVersion = 2.16;

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("kipnor32");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const char* fileName) const { return (folder_ / fileName).string(); }

  static std::string Contents(const std::string& path) {
    CFile file(path.c_str(), CFile::modeRead);
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
  }
  void Put(const std::string& path, const std::string& bytes) const {
    ASSERT_TRUE(WriteFileAtomically(path.c_str(), bytes));
  }

  // The bytes an archive writes; `write` fills it.
  std::string Written(const std::function<void(CArchiveEx&)>& write, BOOL report = TRUE) {
    const std::string path = PathOf("written.vrn");
    {
      CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive outer(&file, CArchive::store);
      CArchiveEx archive(&outer, kAppName, kAppVersion, report);
      write(archive);
    }
    return Contents(path);
  }

  // Reads the bytes through an archive; `read` works on it.
  void Reading(const std::string& bytes, const std::function<void(CArchiveEx&)>& read, BOOL report = TRUE) {
    const std::string path = PathOf("read.vrn");
    Put(path, bytes);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive outer(&file, CArchive::load);
    CArchiveEx archive(&outer, kAppName, kAppVersion, report);
    read(archive);
  }

  // Runs `operation` and tells whether it threw the archive's error exception.
  static bool ThrowsArchiveError(const std::function<void()>& operation) {
    try {
      operation();
    } catch (CArchiveException* e) {
      const bool badIndex = e->m_cause == CArchiveException::badIndex;
      e->Delete();
      return badIndex;
    }
    return false;
  }

  // The "File Error" text the archive shows for a failure on that line of read.vrn.
  std::string ReadErrorText(int line, const char* entry = nullptr, bool cutShort = false) const {
    std::string text = "An error occurred while reading from line " + std::to_string(line) + "!";
    if (cutShort) text += "\nThe file is cut short: it ends before all of it has been read.";
    text += "\nFile Name: " + PathOf("read.vrn");
    if (entry && *entry) text += std::string("\nSection/Entry: ") + entry;
    return text;
  }

  CRecordingMessageSink sink_;
  CScopedMessageSink scopedSink_{&sink_};
  std::filesystem::path folder_;
};

}  // namespace vorn::archive::testing
