// Damaged project files: each gives its own "File Error" text and an exception, or a false
// result and no box when errors are not reported, and nothing leaks either way.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/object_ex.h"
#include "archive_fixture.h"
#include "test_point.h"

namespace vorn::archive::testing {
namespace {

using namespace std::string_literals;

const std::string kHeader =
    "[Archive Header]\r\nArchive Version Number=1.03\r\nApplication Name=Vorn\r\nApplication Version Number=2.16\r\n";
const std::string kArrayStart = "\r\n[CTestPoint Array]\r\n";
const std::string kPoint = "\r\nPressure=3000.\r\nColour=255 128 0\r\n";

// Lines 1-4 header, 5 empty, 6 section, 7 "Size", then three lines per point.
std::string Project(const std::string& size, const std::string& points) {
  return kHeader + kArrayStart + "Size=" + size + "\r\n" + points;
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  return bytes;
}

// The number of the first line that holds a NUL byte: no text, refused where it stands.
int LineOfFirstNul(const std::string& bytes) {
  const std::size_t nul = bytes.find('\0');
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  int line;           // of the "File Error" message
  const char* entry;  // its "Section/Entry", or null
  bool versionBox;    // the "ERROR" box comes first
  bool cutShort = false;  // the message says the file is cut short
};

std::vector<DamagedCase> Cases() {
  return {
      {"WrongKeyAtLine9", Project("1", "\r\nPressur=3000.\r\nColour=1 2 3\r\n"), 9, "Pressure", false},
      {"MissingHeader", "[Project]\r\nName=North\r\n", 2, "Archive Header", false},
      {"NewerArchiveVersion", "[Archive Header]\r\nArchive Version Number=1.04\r\n", 2, nullptr, true},
      {"OtherApplication", "[Archive Header]\r\nArchive Version Number=1.03\r\nApplication Name=Other\r\n", 3, nullptr,
       false},
      {"TruncatedInsideAPoint", Project("2", kPoint + "\r\nPressure=1.5\r\n"), 12, "Colour", false, true},
      {"TruncatedBeforeTheCount", kHeader + kArrayStart, 6, "Size", false, true},
      {"CutInsideALine", Project("2", kPoint + "\r\nPress"), 12, "Pressure", false, true},
      {"BadColour", Project("1", "\r\nPressure=3000.\r\nColour=255,128,0\r\n"), 10, "Colour", false},
      {"BadPressure", Project("1", "\r\nPressure=3e3\r\nColour=1 2 3\r\n"), 9, "Pressure", false},
      {"HugeSize", Project("2000000000", kPoint), 7, "Size", false},
      {"NegativeSize", Project("-1", kPoint), 7, "Size", false},
      {"SizeNotANumber", Project("3x", kPoint), 7, "Size", false},
      {"MissingArraySection", kHeader + "\r\n[Other Array]\r\nSize=0\r\n", 7, "CTestPoint Array", false},
      {"BinaryGarbage", Garbage(), LineOfFirstNul(Garbage()), "Archive Header", false},
      {"NulInAValue", Project("1", "\r\nPressure=30\0\r\nColour=1 2 3\r\n"s), 9, "Pressure", false},
      {"NulInAnUnkeyedLine", Project("1", "\0\r\nPressure=3.\r\nColour=1 2 3\r\n"s), 8, nullptr, false},
      {"NulBeforeTheSection", kHeader + "\r\nx\0y\r\n[CTestPoint Array]\r\nSize=0\r\n"s, 6, "CTestPoint Array", false},
      {"Utf16LittleEndian", "\xFF\xFE[\0A\0]\0\r\0\n\0"s, 1, "Archive Header", false},
      {"Utf16BigEndian", "\xFE\xFF\0[\0A\0]\0\r\0\n"s, 1, "Archive Header", false},
      {"Utf16WithoutMark", "[\0A\0]\0\r\0\n\0"s, 1, "Archive Header", false},
      {"ShortFileAnnouncingManyPoints", Project("4000", kPoint), 7, "Size", false},
  };
}

class DamagedInputTest : public ArchiveTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // Reads the file as the program does: header first, then the array of points.
  static void Load(CArchiveEx& ar, CObExArray& points) {
    if (!ar.ReadHeader()) return;
    points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
  }
};

TEST_P(DamagedInputTest, ReportedLoadShowsTheExactMessageAndThrows) {
  const DamagedCase& c = GetParam();
  {
    CObExArray points;
    Reading(c.bytes, [&](CArchiveEx& ar) { EXPECT_TRUE(ThrowsArchiveError([&] { Load(ar, points); })); });
  }
  EXPECT_EQ(CTestPoint::alive, 0);
  ASSERT_EQ(sink_.Messages().size(), c.versionBox ? 2u : 1u);
  const auto& box = sink_.Messages().back();
  EXPECT_EQ(box.caption, "File Error");
  EXPECT_EQ(box.text, CString(ReadErrorText(c.line, c.entry, c.cutShort)));
}

TEST_P(DamagedInputTest, QuietLoadReturnsFalseAndShowsNoFileError) {
  const DamagedCase& c = GetParam();
  {
    CObExArray points;
    Reading(c.bytes, [&](CArchiveEx& ar) {
      Load(ar, points);
      EXPECT_TRUE(ar.HadErrors());
    }, FALSE);
  }
  EXPECT_EQ(CTestPoint::alive, 0);
  ASSERT_EQ(sink_.Messages().size(), c.versionBox ? 1u : 0u);
  if (c.versionBox) {
    EXPECT_EQ(sink_.Messages()[0].caption, "ERROR");
  }
}

INSTANTIATE_TEST_SUITE_P(Archive, DamagedInputTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

using CountBoundTest = ArchiveTest;

TEST_F(CountBoundTest, CountsUpToTheLinesLeftAreReadAndLargerOnesRefused) {
  // Two points take six lines; a count of 2 loads, and one beyond every byte left is refused.
  const std::string twoPoints = kPoint + kPoint;
  CObExArray points;
  Reading(Project("2", twoPoints), [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
  });
  EXPECT_EQ(points.GetSize(), 2);
  points.Clean();
  const std::string tooMany = std::to_string(twoPoints.size() + 4096 + 1);
  Reading(Project(tooMany, twoPoints), [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
    EXPECT_TRUE(ar.HadErrors());
  }, FALSE);
  EXPECT_EQ(points.GetSize(), 0);
}

TEST_F(CountBoundTest, TheBoundIsTheBytesLeftWithNoAllowance) {
  // After the count line the file holds the bytes of two points: one more item than those
  // bytes is refused at the count, one message and no item made.
  const std::string twoPoints = kPoint + kPoint;
  const std::string justTooMany = std::to_string(twoPoints.size() + 1);
  CObExArray points;
  EXPECT_TRUE(ThrowsArchiveError([&] {
    Reading(Project(justTooMany, twoPoints), [&](CArchiveEx& ar) {
      ASSERT_TRUE(ar.ReadHeader());
      points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
    });
  }));
  EXPECT_EQ(points.GetSize(), 0);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), CString(ReadErrorText(7, "Size")));
  Reading(Project("2", twoPoints), [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    CString line;
    ASSERT_TRUE(ar.GoToSection("CTestPoint Array"));
    ASSERT_TRUE(ar.Read(line, "Size"));
    EXPECT_EQ(ar.LinesLeftBound(), static_cast<long long>(twoPoints.size()));
  });
}

}  // namespace
}  // namespace vorn::archive::testing
