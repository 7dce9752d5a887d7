#pragma once
// Writing objects through an archive into a scratch file and reading them back from given
// bytes, with the message sink recording what would have been shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <unistd.h>

#include "archive/archive_ex.h"
#include "core/archive.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"

namespace vorn::fluidprops::testing {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path TestDataPath(const char* name) {
  const char* folder = std::getenv("VORN_TEST_DATA");
  return std::filesystem::path(folder ? folder : "tests/data") / name;
}

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    folder_ = std::filesystem::temp_directory_path() / ("quarlo32_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The bytes an archive writes; `write` fills it.
  std::string Written(const std::function<void(CArchiveEx&)>& write) {
    const std::string path = (folder_ / "written.vrn").string();
    {
      CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive outer(&file, CArchive::store);
      CArchiveEx archive(&outer, "Vorn", 2.16, TRUE);
      write(archive);
    }
    return FileBytes(path);
  }

  // Reads the bytes through an archive; `read` works on it.
  void Reading(const std::string& bytes, const std::function<void(CArchiveEx&)>& read, BOOL report = TRUE) {
    const std::string path = (folder_ / "read.vrn").string();
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive outer(&file, CArchive::load);
    CArchiveEx archive(&outer, "Vorn", 2.16, report);
    read(archive);
  }

  // Runs `operation` and tells whether it threw the archive's error exception.
  static bool ThrowsArchiveError(const std::function<void()>& operation) {
    try {
      operation();
    } catch (CArchiveException* e) {
      e->Delete();
      return true;
    }
    return false;
  }

  // Whether exactly one "File Error" box was shown, naming the entry when one is given.
  bool ShowedFileError(const char* entry) const {
    const auto& messages = sink_.Messages();
    if (messages.size() != 1 || messages[0].caption != "File Error") return false;
    return !entry || messages[0].text.str().find(std::string("Section/Entry: ") + entry) != std::string::npos;
  }

  CRecordingMessageSink sink_;
  CScopedMessageSink scopedSink_{&sink_};
  std::filesystem::path folder_;
};

}  // namespace vorn::fluidprops::testing
