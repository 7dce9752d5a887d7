#pragma once
// The case-model tests' fixture: the archive's scratch files and message recording, an open
// project whose attributes a test sets, and the committed golden sections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "archive_fixture.h"
#include "model/case/vorn_doc.h"
#include "test_data.h"

namespace vorn::model::testing {

inline std::string Golden(const char* name) {
  std::ifstream in(TestDataFile(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the first `from` of text by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ModelTest : public vorn::archive::testing::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    SetProjectDoc(&doc_);
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }

  // Reads the text as a file of the given version.
  void ReadingVersion(const std::string& text, double version, const std::function<void(CArchiveEx&)>& read,
                      BOOL report = TRUE) {
    Reading(text, [&](CArchiveEx& ar) {
      ar.SetApplVersion(version);
      read(ar);
    }, report);
  }

  bool ShowedFileError() const {
    return sink_.Messages().size() == 1 && sink_.Messages()[0].caption == "File Error";
  }

  CVornDoc doc_;
};

}  // namespace vorn::model::testing
