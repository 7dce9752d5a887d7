// The value texts of dates, colours, rectangles, sizes, points and double points.
#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "dates/date.h"

namespace vorn::archive::testing {
namespace {

using EncodingsTest = ArchiveTest;

TEST_F(EncodingsTest, WritesEachKindInItsTextForm) {
  const std::string bytes = Written([](CArchiveEx& ar) {
    CDate date(2000, 1, 31);
    ar.Write(date, "Start");
    ar.WriteDate(2451545.0, "Julian");
    ar.WriteColor(RGB(255, 128, 0) | 0x07000000u, "Colour");
    RECT rect{1, 2, 300, -4};
    ar.Write(rect, "Rect");
    CSize size(5, -6);
    ar.Write(size, "Size");
    POINT point{-7, 8};
    ar.Write(point, "Point");
    DPOINT dpoint{1.5, 2.25};
    ar.Write(dpoint, "DPoint");
    DPOINT negative{-2.7, 3.9};
    ar.Write(negative, nullptr);
  });
  EXPECT_EQ(bytes,
            "Start=01/31/2000\r\nJulian=01/01/2000\r\nColour=255 128 0\r\nRect=1 2 300 -4\r\nSize=5 -6\r\n"
            "Point=-7 8\r\nDPoint=1.5 2.25\r\n-2.7 3.9\r\n");
}

struct ColourCase {
  const char* text;
  bool ok;
  COLORREF expected;
};

class ColourReadTest : public ArchiveTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourReadTest, TakesThreeBytesOfDigitsAndSpaces) {
  const ColourCase& c = GetParam();
  Reading(std::string("C=") + c.text + "\r\n", [&](CArchiveEx& ar) {
    COLORREF colour = 0xABCDEF;
    EXPECT_EQ(ar.ReadColor(colour, "C"), c.ok ? TRUE : FALSE) << c.text;
    EXPECT_EQ(colour, c.ok ? c.expected : 0xABCDEFu) << c.text;
  }, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Encodings, ColourReadTest,
                         ::testing::Values(ColourCase{"255 128 0", true, RGB(255, 128, 0)},
                                           ColourCase{"255 128 0 7", true, RGB(255, 128, 0)},
                                           ColourCase{"  1   2  3", true, RGB(1, 2, 3)},
                                           ColourCase{"255,128,0", false, 0}, ColourCase{"255 128", false, 0},
                                           ColourCase{"256 0 0", false, 0}, ColourCase{"-1 0 0", false, 0},
                                           ColourCase{"1\t2 3", false, 0}, ColourCase{"", false, 0}),
                         [](const auto& info) { return CaseName(info.index, info.param.text); });

TEST_F(EncodingsTest, GeometryReadsSignedPartsAndSetsNothingUnlessAllParse) {
  Reading("R=1 2 300 -4\r\nR=1 2 3\r\nR=1 2 3 x\r\nS=  5 -6\r\nP=  5 -6 9\r\nP=5\r\n", [](CArchiveEx& ar) {
    RECT rect{9, 9, 9, 9};
    EXPECT_TRUE(ar.Read(rect, "R"));
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, -4);
    RECT untouched{9, 9, 9, 9};
    EXPECT_FALSE(ar.Read(untouched, "R"));
    EXPECT_FALSE(ar.Read(untouched, "R"));
    EXPECT_EQ(untouched.left, 9);
    EXPECT_EQ(untouched.bottom, 9);
    CSize size(0, 0);
    EXPECT_TRUE(ar.Read(size, "S"));
    EXPECT_EQ(size, CSize(5, -6));
    POINT point{0, 0};
    EXPECT_TRUE(ar.Read(point, "P"));
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, -6);
    EXPECT_FALSE(ar.Read(point, "P"));
    EXPECT_EQ(point.x, 5);
  }, FALSE);
}

TEST_F(EncodingsTest, DoublePointsKeepEveryDigitAndReadOldWholeNumberTexts) {
  DPOINT written{0.1, -3.1234567e-6};
  const std::string bytes = Written([&](CArchiveEx& ar) { ar.Write(written, "P"); });
  Reading(bytes + "P=1 2\r\nP=?? -INF\r\nP=1.5\r\n", [&](CArchiveEx& ar) {
    DPOINT read{0, 0};
    EXPECT_TRUE(ar.Read(read, "P"));
    EXPECT_EQ(read.x, written.x);
    EXPECT_EQ(read.y, written.y);
    EXPECT_TRUE(ar.Read(read, "P"));
    EXPECT_EQ(read.x, 1.0);
    EXPECT_EQ(read.y, 2.0);
    EXPECT_TRUE(ar.Read(read, "P"));
    EXPECT_EQ(read.x, DBL_MIN);
    EXPECT_EQ(read.y, -DBL_MAX);
    EXPECT_FALSE(ar.Read(read, "P"));
    EXPECT_EQ(read.x, DBL_MIN);
  }, FALSE);
}

TEST_F(EncodingsTest, DatesReadBackTheirDayAndARefusedTextKeepsTheOldDate) {
  double julian = 2455197.0;  // 01/01/2010
  const std::string bytes = Written([&](CArchiveEx& ar) {
    ar.WriteDate(julian, "Julian");
    CDate date(1999, 12, 31);
    ar.Write(date, "Date");
  });
  Reading(bytes + "Date=13/45/2000\r\nJulian=xx\r\n", [&](CArchiveEx& ar) {
    double read = 0;
    EXPECT_TRUE(ar.ReadDate(read, "Julian"));
    EXPECT_EQ(read, julian);
    CDate date(0);
    EXPECT_TRUE(ar.Read(date, "Date"));
    EXPECT_EQ(date, CDate(1999, 12, 31));
    EXPECT_FALSE(ar.Read(date, "Date"));
    EXPECT_EQ(date, CDate(1999, 12, 31));
    read = 7;
    EXPECT_FALSE(ar.ReadDate(read, "Julian"));
    EXPECT_EQ(read, 7);
  }, FALSE);
}

TEST_F(EncodingsTest, AFailedParseReportsTheKey) {
  Reading("Colour=red\r\n", [&](CArchiveEx& ar) {
    COLORREF colour = 0;
    EXPECT_TRUE(ThrowsArchiveError([&] { ar.ReadColor(colour, "Colour"); }));
  });
  EXPECT_EQ(sink_.LastText(), CString(ReadErrorText(1, "Colour")));
}

}  // namespace
}  // namespace vorn::archive::testing
