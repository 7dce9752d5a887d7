// One file with every kind of value, written byte for byte as the committed golden file and
// read back to the same values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "archive/object_ex.h"
#include "archive_fixture.h"
#include "dates/date.h"
#include "test_point.h"
#include "test_data.h"

namespace vorn::archive::testing {
namespace {

// Everything the golden file holds, in its order.
struct Content {
  CString name = "North Block";
  BYTE byte = 200;
  int count = -12;
  UINT flags = 4000000000u;
  long total = 2147483647L;
  double doubles[12] = {0.1, 3.1234567e-6, 2.0, -0.0, 4e-13, 123456.789, 1e21, 1.0 / 3.0, -2.5, DBL_MIN, DBL_MAX, -DBL_MAX};
  CDate start = CDate(2010, 2, 28);
  double julian = 2451545.0;
  COLORREF colour = RGB(255, 128, 0);
  RECT rect{1, 2, 300, -4};
  CSize size{640, 480};
  POINT point{-7, 8};
  DPOINT dpoint{1.5, 2.25};
  CString log = "first line\r\nsecond line";
};

void Serialize(CArchiveEx& ar, Content& c, CObExArray& points) {
  const bool storing = ar.IsStoring();
  if (storing) {
    ar.WriteHeader();
  } else {
    ASSERT_TRUE(ar.ReadHeader());
  }
  points.Serialize(ar, RUNTIME_CLASS(CTestPoint));
  if (storing) {
    ar.Write(CString(), nullptr);
    ar.WriteSectionHeader("Values");
    ar.Write(c.name, "Name");
    ar.Write(c.byte, "Byte");
    ar.Write(c.count, "Count");
    ar.Write(c.flags, "Flags");
    ar.Write(c.total, "Total");
    for (double& d : c.doubles) ar.Write(d, "Double");
    ar.Write(c.start, "Start Date");
    ar.WriteDate(c.julian, "Julian Date");
    ar.WriteColor(c.colour, "Colour");
    ar.Write(c.rect, "Rect");
    ar.Write(c.size, "Size");
    ar.Write(c.point, "Point");
    ar.Write(c.dpoint, "DPoint");
    ar.Write(2, "Log Lines");
    ar.Write(c.log, nullptr);
  } else {
    CString line;
    ASSERT_TRUE(ar.Read(line, nullptr));
    ASSERT_TRUE(ar.GoToSection("Values"));
    ASSERT_TRUE(ar.Read(c.name, "Name"));
    ASSERT_TRUE(ar.Read(c.byte, "Byte"));
    ASSERT_TRUE(ar.Read(c.count, "Count"));
    ASSERT_TRUE(ar.Read(c.flags, "Flags"));
    ASSERT_TRUE(ar.Read(c.total, "Total"));
    for (double& d : c.doubles) ASSERT_TRUE(ar.Read(d, "Double"));
    ASSERT_TRUE(ar.Read(c.start, "Start Date"));
    ASSERT_TRUE(ar.ReadDate(c.julian, "Julian Date"));
    ASSERT_TRUE(ar.ReadColor(c.colour, "Colour"));
    ASSERT_TRUE(ar.Read(c.rect, "Rect"));
    ASSERT_TRUE(ar.Read(c.size, "Size"));
    ASSERT_TRUE(ar.Read(c.point, "Point"));
    ASSERT_TRUE(ar.Read(c.dpoint, "DPoint"));
    int lines = 0;
    ASSERT_TRUE(ar.Read(lines, "Log Lines"));
    c.log.Empty();
    for (int i = 0; i < lines; ++i) {
      ASSERT_TRUE(ar.Read(line, nullptr));
      if (i > 0) c.log += "\r\n";
      c.log += line;
    }
  }
}

std::string GoldenPath() { return TestDataFile("golden.vrn"); }

using GoldenTest = ArchiveTest;

TEST_F(GoldenTest, WritesTheGoldenFileByteForByte) {
  Content content;
  CObExArray points;
  const std::string written = Written([&](CArchiveEx& ar) { Serialize(ar, content, points); });
  EXPECT_EQ(written, Contents(GoldenPath()));
}

TEST_F(GoldenTest, ReadsTheGoldenFileBackToTheSameValues) {
  const Content expected;
  Content read;
  read.name.Empty();
  read.byte = 0;
  read.count = read.total = 0;
  read.flags = 0;
  for (double& d : read.doubles) d = 99;
  read.start = 0.0;
  read.julian = read.colour = 0;
  read.rect = RECT{};
  read.size = CSize(0, 0);
  read.point = POINT{};
  read.dpoint = DPOINT{};
  CObExArray points;
  Reading(Contents(GoldenPath()), [&](CArchiveEx& ar) { Serialize(ar, read, points); });
  EXPECT_EQ(points.GetSize(), 0);
  EXPECT_EQ(read.name, expected.name);
  EXPECT_EQ(read.byte, expected.byte);
  EXPECT_EQ(read.count, expected.count);
  EXPECT_EQ(read.flags, expected.flags);
  EXPECT_EQ(read.total, expected.total);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(read.doubles[i], expected.doubles[i]) << i;
    EXPECT_EQ(std::signbit(read.doubles[i]), std::signbit(expected.doubles[i])) << i;
  }
  EXPECT_EQ(read.start, expected.start);
  EXPECT_EQ(read.julian, expected.julian);
  EXPECT_EQ(read.colour, expected.colour);
  EXPECT_EQ(read.rect.left, expected.rect.left);
  EXPECT_EQ(read.rect.top, expected.rect.top);
  EXPECT_EQ(read.rect.right, expected.rect.right);
  EXPECT_EQ(read.rect.bottom, expected.rect.bottom);
  EXPECT_EQ(read.size, expected.size);
  EXPECT_EQ(read.point.x, expected.point.x);
  EXPECT_EQ(read.point.y, expected.point.y);
  EXPECT_EQ(read.dpoint.x, expected.dpoint.x);
  EXPECT_EQ(read.dpoint.y, expected.dpoint.y);
  EXPECT_EQ(read.log, expected.log);
  EXPECT_TRUE(sink_.Messages().empty());
}

}  // namespace
}  // namespace vorn::archive::testing
