#pragma once
// The archive's own test fixture (scratch files, a recording message sink), with what the
// fluid-property tests add: the bytes of a data file and the check of a "File Error" box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "archive_fixture.h"
#include "test_data.h"

namespace vorn::fluidprops::testing {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path TestDataPath(const char* name) {
  return std::filesystem::path(TestDataFolder()) / name;
}

class ArchiveTest : public vorn::archive::testing::ArchiveTest {
 protected:
  // Whether exactly one "File Error" box was shown, naming the entry when one is given.
  bool ShowedFileError(const char* entry) const {
    const auto& messages = sink_.Messages();
    if (messages.size() != 1 || messages[0].caption != "File Error") return false;
    return !entry || messages[0].text.str().find(std::string("Section/Entry: ") + entry) != std::string::npos;
  }
};

}  // namespace vorn::fluidprops::testing
