// The curve record: its golden file, round trips and the damage a reader must refuse.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

#include "archive/curve_record.h"
#include "archive_fixture.h"
#include "dataobjects/curve_obj.h"
#include "test_data.h"

namespace vorn::archive::testing {
namespace {

// Thirteen points: two lines per block, with a deselected point, fractions, no data and the
// two off-scale values.
CCurveObj GoldenCurve() {
  CCurveObj curve(13);
  for (int i = 0; i < 13; ++i) curve.SetCurvePoint(i, {1, 2451545.0 + 30.5 * i, 100.0 / (i + 1)});
  curve.SetCurvePoint(3, {0, 2451636.5, 0.1});
  curve.SetCurvePoint(5, {1, 2451697.5, DBL_MIN});
  curve.SetCurvePoint(6, {2, DBL_MAX, -DBL_MAX});
  curve.SetName("Gas Rate");
  curve.SetIdentifier("Well 7|Upper");
  curve.SetPrimaryKey("A17");
  curve.SetSecondaryKey("Z3");
  curve.SetMovable(1);
  curve.SetHideFromLegend(1);
  curve.SetYAxis(2);
  curve.SetLineStyle(3);
  curve.SetLineType(2);
  curve.SetLineWidth(3);
  curve.SetLineColor(RGB(255, 0, 0));
  curve.SetSymbolOn(1);
  curve.SetSymbolType(7);
  curve.SetSymbolColor(RGB(0, 0, 255));
  curve.SetSymbolFactor(9);
  curve.SetSymbolIntervals(2);
  curve.SetSymbolDeselectColor(RGB(128, 128, 128));
  curve.SetXType('J');
  curve.SetXIncrement(CCurveObj::INC_MONTH);
  curve.SetXTitle("Date");
  curve.SetYIncrement(CCurveObj::INC_NA);
  curve.SetYTitle("Mcf/d");
  curve.ScaleCurve();
  return curve;
}

std::string DataPath(const char* name) { return TestDataFile(name); }

// The header a file of that program version begins with; the readers' gates look at it.
std::string Header(double archiveVersion, const char* applicationVersion) {
  return std::string("[Archive Header]\r\nArchive Version Number=") + (archiveVersion == 1.02 ? "1.02" : "1.03") +
         "\r\nApplication Name=Vorn\r\nApplication Version Number=" + applicationVersion + "\r\n";
}

void ExpectSameCurve(const CCurveObj& a, const CCurveObj& b) {
  EXPECT_EQ(a.GetName(), b.GetName());
  EXPECT_EQ(a.GetIdentifier(), b.GetIdentifier());
  EXPECT_EQ(a.GetPrimaryKey(), b.GetPrimaryKey());
  EXPECT_EQ(a.GetSecondaryKey(), b.GetSecondaryKey());
  EXPECT_EQ(a.GetDraw(), b.GetDraw());
  EXPECT_EQ(a.GetMovable(), b.GetMovable());
  EXPECT_EQ(a.GetHideFromLegend(), b.GetHideFromLegend());
  EXPECT_EQ(a.GetYAxis(), b.GetYAxis());
  EXPECT_EQ(a.GetLineStyle(), b.GetLineStyle());
  EXPECT_EQ(a.GetLineType(), b.GetLineType());
  EXPECT_EQ(a.GetLineWidth(), b.GetLineWidth());
  EXPECT_EQ(a.GetLineColor(), b.GetLineColor());
  EXPECT_EQ(a.GetSymbolOn(), b.GetSymbolOn());
  EXPECT_EQ(a.GetSymbolType(), b.GetSymbolType());
  EXPECT_EQ(a.GetSymbolColor(), b.GetSymbolColor());
  EXPECT_EQ(a.GetSymbolFactor(), b.GetSymbolFactor());
  EXPECT_EQ(a.GetSymbolIntervals(), b.GetSymbolIntervals());
  EXPECT_EQ(a.GetSymbolDeselectColor(), b.GetSymbolDeselectColor());
  EXPECT_EQ(a.GetXType(), b.GetXType());
  EXPECT_EQ(a.GetXIncrement(), b.GetXIncrement());
  EXPECT_EQ(a.GetXTitle(), b.GetXTitle());
  EXPECT_EQ(a.GetYType(), b.GetYType());
  EXPECT_EQ(a.GetYIncrement(), b.GetYIncrement());
  EXPECT_EQ(a.GetYTitle(), b.GetYTitle());
  ASSERT_EQ(a.GetNumPoints(), b.GetNumPoints());
  for (int i = 0; i < a.GetNumPoints(); ++i) {
    CURVEPOINT p, q;
    a.GetCurvePoint(i, &p);
    b.GetCurvePoint(i, &q);
    EXPECT_EQ(p.flag, q.flag) << i;
    EXPECT_EQ(p.x, q.x) << i;
    EXPECT_EQ(p.y, q.y) << i;
  }
}

using CurveRecord = ArchiveTest;

TEST_F(CurveRecord, WritesTheGoldenFileByteForByte) {
  CCurveObj curve = GoldenCurve();
  const std::string written = Written([&](CArchiveEx& ar) { EXPECT_TRUE(WriteRecord(ar, curve)); });
  EXPECT_EQ(written, Contents(DataPath("curve_record.golden")));
}

TEST_F(CurveRecord, ReadsTheGoldenFileBackEqual) {
  CCurveObj read(2);
  Reading(Contents(DataPath("curve_record.golden")), [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
  ExpectSameCurve(read, GoldenCurve());
  EXPECT_EQ(read.GetDBKeyType(), 1);  // a secondary key makes it an interval
  EXPECT_EQ(read.GetXMax(), 2451545.0 + 30.5 * 12);  // limits follow the points
  EXPECT_EQ(read.GetYMin(), 0.1);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(CurveRecord, ThisProgramsOwnRecordsKeepTheirSymbolSize) {
  CCurveObj curve = GoldenCurve();
  const std::string bytes =
      Written([&](CArchiveEx& ar) {
        ar.WriteHeader();
        WriteRecord(ar, curve);
      });
  CCurveObj read;
  Reading(bytes, [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    EXPECT_EQ(ar.GetApplVersion(), 2.16);
    EXPECT_TRUE(ReadRecord(ar, read));
  });
  EXPECT_EQ(read.GetSymbolFactor(), 9);
}

struct FactorCase {
  const char* version;
  int written;
  int read;
};

class CurveSymbolFactor : public CurveRecord, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(CurveSymbolFactor, OlderProgramsSizesAreConverted) {
  const FactorCase& c = GetParam();
  CCurveObj curve = GoldenCurve();
  curve.SetSymbolFactor(c.written);
  const std::string record = Written([&](CArchiveEx& ar) { WriteRecord(ar, curve); });
  CCurveObj read;
  Reading(Header(1.03, c.version) + record, [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    EXPECT_TRUE(ReadRecord(ar, read));
  });
  EXPECT_EQ(read.GetSymbolFactor(), c.read);
}

INSTANTIATE_TEST_SUITE_P(Versions, CurveSymbolFactor,
                         ::testing::Values(FactorCase{"3.5", 9, 4}, FactorCase{"3.51", 7, 4},
                                           FactorCase{"3.5", 6, 6}, FactorCase{"3.52", 9, 9},
                                           FactorCase{"4.", 9, 9}, FactorCase{"2.16", 9, 9},
                                           FactorCase{"2.1", 9, 9}),
                         [](const ::testing::TestParamInfo<FactorCase>& info) {
                           return CaseName(info.index, info.param.version);
                         });

TEST_F(CurveRecord, PointLinesHoldTwelveEntriesEach) {
  for (const auto& [n, lines] : {std::pair{25, 3}, std::pair{12, 1}, std::pair{0, 0}}) {
    CCurveObj curve(n);
    for (int i = 0; i < n; ++i) curve.SetCurveData(i, i, i);
    const std::string written = Written([&](CArchiveEx& ar) { WriteRecord(ar, curve); });
    int lineCount = 0;
    for (std::size_t p = written.find("\r\n"); p != std::string::npos; p = written.find("\r\n", p + 2)) ++lineCount;
    EXPECT_EQ(lineCount, 31 + 3 * lines) << n;
    if (n == 25) {
      EXPECT_NE(written.find("\r\n24., \r\n"), std::string::npos);
      EXPECT_NE(written.find("\r\n1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, \r\n1, \r\n"), std::string::npos);
    }
  }
}

TEST_F(CurveRecord, EntityKeysSplitAtTheirSeparator) {
  struct KeyCase {
    const char* primary;
    const char* secondary;
    const char* line;
    const char* readPrimary;
    const char* readSecondary;
    int keyType;
  };
  for (const KeyCase& k : {KeyCase{"A17", "N/A", "Entity Key=A17\r\n", "A17", "N/A", 0},
                           KeyCase{"A17", "Z3", "Entity Key=A17::Z3\r\n", "A17", "Z3", 1},
                           KeyCase{"::Z3", "N/A", "Entity Key=::Z3\r\n", "::Z3", "N/A", 0}}) {
    CCurveObj curve(1);
    curve.SetPrimaryKey(k.primary);
    curve.SetSecondaryKey(k.secondary);
    const std::string written = Written([&](CArchiveEx& ar) { WriteRecord(ar, curve); });
    EXPECT_NE(written.find(k.line), std::string::npos) << k.line;
    CCurveObj read;
    Reading(written, [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
    EXPECT_EQ(read.GetPrimaryKey(), k.readPrimary);
    EXPECT_EQ(read.GetSecondaryKey(), k.readSecondary);
    EXPECT_EQ(read.GetDBKeyType(), k.keyType);
  }
}

// The golden record with one line replaced.
std::string GoldenWith(const std::string& path, const std::string& from, const std::string& to) {
  CFile file(path.c_str(), CFile::modeRead);
  std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  const std::size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

TEST_F(CurveRecord, TypeLettersOtherThanAnExactJReadAsNumbers) {
  CCurveObj read;
  Reading(GoldenWith(DataPath("curve_record.golden"), "X Increment Type=J", "X Increment Type=j"),
          [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
  EXPECT_EQ(read.GetXType(), 'N');
  EXPECT_EQ(read.GetXIncrement(), CCurveObj::INC_MONTH);
  EXPECT_EQ(read.GetYIncrement(), CCurveObj::INC_NA);  // each axis has its own increment
}

TEST_F(CurveRecord, EmptyEntriesAndQuestionMarksAreNoData) {
  CCurveObj curve(3);
  curve.SetCurveData(0, 1, 1);
  curve.SetCurveData(1, 2, 2);
  curve.SetCurveData(2, 3, 3);
  std::string bytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, curve); });
  bytes.replace(bytes.find("1., 2., 3., \r\n1., 2., 3., "), 26, "1.,, 3., \r\n1., ??, 3., ");
  CCurveObj read;
  Reading(bytes, [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
  double x, y;
  read.GetCurveData(1, &x, &y);
  EXPECT_EQ(x, DBL_MIN);
  EXPECT_EQ(y, DBL_MIN);
  read.GetCurveData(2, &x, &y);
  EXPECT_EQ(x, 3);
}

struct DamageCase {
  const char* name;
  const char* from;
  const char* to;
};

class DamagedCurveRecord : public CurveRecord, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedCurveRecord, FailsAndLeavesTheCurveAsItWas) {
  const DamageCase& c = GetParam();
  CCurveObj read(1);
  read.SetName("before");
  read.SetCurveData(0, 5, 6);
  Reading(GoldenWith(DataPath("curve_record.golden"), c.from, c.to),
          [&](CArchiveEx& ar) { EXPECT_FALSE(ReadRecord(ar, read)); }, FALSE);
  EXPECT_EQ(read.GetName(), "before");
  ASSERT_EQ(read.GetNumPoints(), 1);
  double x, y;
  read.GetCurveData(0, &x, &y);
  EXPECT_EQ(x, 5);
}

// The first x line of the golden record, which must hold twelve entries.
constexpr const char* kFirstXLine = "2451545., 2451575.5, 2451606., 2451636.5, 2451667., 2451697.5, +INF, "
                                    "2451758.5, 2451789., 2451819.5, 2451850., 2451880.5, \r\n";

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedCurveRecord,
    ::testing::Values(
        DamageCase{"ElevenEntriesWhereTwelveAreDue", kFirstXLine,
                   "2451545., 2451575.5, 2451606., 2451636.5, 2451667., 2451697.5, +INF, "
                   "2451758.5, 2451789., 2451819.5, 2451850., \r\n"},
        DamageCase{"ALetterInAValue", "2451575.5, ", "abc, "},
        DamageCase{"AFlagAboveAByte", "1, 1, 1, 0, 1, 1, 2,", "1, 1, 1, 0, 1, 1, 256,"},
        DamageCase{"AKeyOutOfPlace", "Selectable=1", "Movable=1"},
        DamageCase{"ANegativeCount", "Number Of Curve Points=13", "Number Of Curve Points=-1"},
        DamageCase{"ACountTheFileCannotHold", "Number Of Curve Points=13", "Number Of Curve Points=2000000000"},
        DamageCase{"AMissingPointLine", "1, 1, 1, 1, 1, \r\n1, \r\n", "1, 1, 1, 1, 1, \r\n"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(CurveRecord, AReportedFailureShowsTheFileErrorAndThrows) {
  CCurveObj read;
  const std::string bytes = GoldenWith(DataPath("curve_record.golden"), "Draw=1", "Drew=1");
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(bytes, [&](CArchiveEx& ar) { ReadRecord(ar, read); }); }));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].text, ReadErrorText(5, "Draw"));
}

}  // namespace
}  // namespace vorn::archive::testing
