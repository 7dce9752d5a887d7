// Bytes that are no text: a NUL byte is never written and a line holding one is refused where
// it stands; a byte-order mark opening the file is dropped (UTF-8) or refused (UTF-16).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_fixture.h"

namespace vorn::archive::testing {
namespace {

using namespace std::string_literals;
using LineBytesTest = ArchiveTest;

TEST_F(LineBytesTest, ANulByteIsWrittenAsASpaceSoThatTheLineKeepsItsEnd) {
  const std::string bytes = Written([](CArchiveEx& ar) {
    ar.Write(CString("North\0Block"s), "Name");
    ar.Write(CString("log\0line"s), nullptr);
    ar.Write(3, "Size");
  });
  EXPECT_EQ(bytes, "Name=North Block\r\nlog line\r\nSize=3\r\n");
  Reading(bytes, [](CArchiveEx& ar) {
    CString name;
    CString line;
    int size = 0;
    EXPECT_TRUE(ar.Read(name, "Name"));
    EXPECT_TRUE(ar.Read(line, nullptr));
    EXPECT_TRUE(ar.Read(size, "Size"));
    EXPECT_EQ(name, "North Block");
    EXPECT_EQ(size, 3);
  });
}

TEST_F(LineBytesTest, ALineWithANulByteEndsPlainReadingAndIsNoSkippableLine) {
  Reading("first\r\nse\0cond\r\nthird\r\n"s, [](CArchiveEx& ar) {
    CString line;
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_TRUE(ar.CanSkipFailedLine());
    EXPECT_FALSE(ar.ReadString(line));
    EXPECT_EQ(ar.GetCurLineNum(), 2);
    EXPECT_FALSE(ar.CanSkipFailedLine());
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_EQ(line, "third");
    EXPECT_FALSE(ar.ReadString(line));
    EXPECT_FALSE(ar.CanSkipFailedLine()) << "the end of the file";
  }, FALSE);
  EXPECT_TRUE(sink_.Messages().empty());
}

// Lines are looked through 16 bytes at a time: lengths on either side of one, two and three
// such steps, with a NUL at each place; each such line is refused, and the same line without
// it is read.
TEST_F(LineBytesTest, ANulByteAnywhereInALineOfAnyLengthIsFound) {
  std::string bytes;
  std::vector<std::string> clean;
  for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 48u, 49u}) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += static_cast<char>('a' + i % 26);
    for (std::size_t at = 0; at < length; ++at) {
      std::string damaged = line;
      damaged[at] = '\0';
      bytes += damaged + "\r\n" + line + "\r\n";
    }
    clean.push_back(line);
  }
  Reading(bytes, [&](CArchiveEx& ar) {
    for (const std::string& line : clean) {
      for (std::size_t at = 0; at < line.size(); ++at) {
        CString read;
        EXPECT_FALSE(ar.ReadString(read)) << "NUL at " << at << " of " << line.size();
        EXPECT_FALSE(ar.CanSkipFailedLine());
        ASSERT_TRUE(ar.ReadString(read));
        EXPECT_EQ(read, CString(line.c_str()));
      }
    }
  }, FALSE);
}

struct MarkCase {
  const char* name;
  std::string bytes;
  bool headerRead;
};

class ByteOrderMarks : public ArchiveTest, public ::testing::WithParamInterface<MarkCase> {};

const std::string kHeader =
    "[Archive Header]\r\nArchive Version Number=1.03\r\nApplication Name=Vorn\r\nApplication Version Number=2.16\r\n";

TEST_P(ByteOrderMarks, AUtf8MarkIsDroppedAndAUtf16FileRefusedAtItsFirstLine) {
  const MarkCase& c = GetParam();
  Reading(c.bytes, [&](CArchiveEx& ar) {
    EXPECT_EQ(ar.ReadHeader() != FALSE, c.headerRead);
    if (!c.headerRead) {
      EXPECT_EQ(ar.GetCurLineNum(), 1);
    }
  }, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Files, ByteOrderMarks,
                         ::testing::Values(MarkCase{"Utf8Mark", "\xEF\xBB\xBF" + kHeader, true},
                                           MarkCase{"Utf8MarkOfAnEmptyFirstLine", "\xEF\xBB\xBF\r\n" + kHeader, true},
                                           MarkCase{"Utf16LittleEndian", "\xFF\xFE[\0A\0]\0\r\0\n\0"s, false},
                                           MarkCase{"Utf16BigEndian", "\xFE\xFF\0[\0A\0]\0\r\0\n"s, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineBytesTest, AMarkIsTextOfItsLineAnywhereButAtTheStartOfTheFile) {
  Reading("first\r\n\xEF\xBB\xBF[X]\r\n", [](CArchiveEx& ar) {
    CString line;
    ASSERT_TRUE(ar.ReadString(line));
    ASSERT_TRUE(ar.ReadString(line));
    EXPECT_EQ(line, "\xEF\xBB\xBF[X]");
  });
  // An archive that starts after the file's first bytes reads them as they stand.
  const std::string path = PathOf("later.vrn");
  Put(path, "\xEF\xBB\xBFskipped\r\n\xEF\xBB\xBF[X]\r\n");
  CFile file(path.c_str(), CFile::modeRead);
  CArchive outer(&file, CArchive::load);
  CString first;
  ASSERT_TRUE(outer.ReadString(first));
  CArchiveEx archive(&outer, kAppName, kAppVersion, FALSE);
  CString line;
  ASSERT_TRUE(archive.ReadString(line));
  EXPECT_EQ(line, "\xEF\xBB\xBF[X]");
}

}  // namespace
}  // namespace vorn::archive::testing
