// The table's section "2-Dim Array": its exact lines, a round trip of every attribute, and
// damaged sections that fail with "File Error" and leave the table as it was.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <ostream>
#include <string>

#include "archive_support.h"
#include "dates/date.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

double Julian(int year, int month, int day) { return CDate(year, month, day).JulianValue(); }

// Monthly column headers, descending numeric rows with a fixed step, both end flags off, and
// the marker values in the cells.
CTwoDimArray EveryAttributeTable() {
  TableShape shape{{300, 200, 100},
                 {Julian(2001, 1, 1), Julian(2001, 2, 1)},
                 {1.0 / 3.0, DBL_MIN, DBL_MAX, -DBL_MAX, -0.25, 1e-7}};
  shape.rowsAscending = false;
  shape.rowEnd = false;
  shape.columnEnd = false;
  CTwoDimArray table = MakeTable(shape);
  table.SetArrayName("Z Factor Data");
  table.SetRowHdrTxt("Pressure");
  table.SetColHdrTxt("Date");
  table.SetDataTxt("Z = p/(rho R T)");
  table.SetColHdrIncrements(HDR_MONTH);
  table.SetNumericRowHdrIncrements(100);
  return table;
}

class TableSection : public ArchiveTest {};

TEST_F(TableSection, WritesItsLinesInOrder) {
  CTwoDimArray table = MakeTable({{100, 200}, {60}, {0.5, DBL_MIN}});
  table.SetArrayName("Oil FVF Data");
  const std::string written = Written([&](CArchiveEx& ar) { table.Serialize(ar); });
  EXPECT_EQ(written,
            "\r\n[2-Dim Array]\r\nName=Oil FVF Data\r\nRow Hdr=\r\nCol Hdr=\r\nData=\r\nRow Order=1\r\n"
            "Col Order=1\r\nRow Hdr Inc=0\r\nCol Hdr Inc=0\r\nNum Row Hdr Inc=-1.\r\nNum Col Hdr Inc=-1.\r\n"
            "Interpol Row End=1\r\nInterpol Col End=1\r\nCol Count=1\r\nRow Count=2\r\n60.|\r\n"
            "100.|0.5|\r\n200.|??|\r\n");
}

TEST_F(TableSection, EveryAttributeReadsBackEqual) {
  const CTwoDimArray table = EveryAttributeTable();
  const std::string written = Written([&](CArchiveEx& ar) {
    CTwoDimArray copy(table);
    copy.Serialize(ar);
  });
  CTwoDimArray read;
  Reading(written, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.Compare(table), 1);
  EXPECT_EQ(read.GetValue(1), DBL_MIN);
  EXPECT_EQ(read.GetValue(3), -DBL_MAX);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(TableSection, EmptyTableReadsBackEqual) {
  CTwoDimArray empty;
  const std::string written = Written([&](CArchiveEx& ar) { empty.Serialize(ar); });
  CTwoDimArray read = MakeTable(RisingTable());
  Reading(written, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.Compare(empty), 1);
}

struct DamageCase {
  const char* name;
  const char* find;     // a text of the good section...
  const char* replace;  // ...and what the damaged file has instead
  const char* entry;    // the entry the error names, or null
};

const DamageCase kDamage[] = {
    {"RowCountBeyondTheFile", "Row Count=3", "Row Count=99999999", "Row Count"},
    {"NegativeRowCount", "Row Count=3", "Row Count=-1", "Row Count"},
    {"NegativeColCount", "Col Count=2", "Col Count=-2", "Col Count"},
    {"ColCountBeyondTheFile", "Col Count=2", "Col Count=2147483647", "Col Count"},
    {"ColCountBeyondTheHeaderLine", "Col Count=2", "Col Count=3", "2-Dim Array"},
    {"RowLineShort", "-0.25|0.0000001|", "-0.25|", "2-Dim Array"},
    {"CellNotANumber", "-0.25|", "abc|", "2-Dim Array"},
    {"UnknownHeaderKind", "Col Hdr Inc=3", "Col Hdr Inc=9", "Col Hdr Inc"},
    {"KeyMissing", "Interpol Row End=0\r\n", "", "Interpol Row End"},
    {"CutShort", "100.|-0.25|0.0000001|\r\n", "", nullptr},
};

class DamagedTableSection : public ArchiveTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedTableSection, FailsAndKeepsTheTable) {
  const DamageCase& c = GetParam();
  std::string bytes = Written([](CArchiveEx& ar) { EveryAttributeTable().Serialize(ar); });
  const std::size_t at = bytes.find(c.find);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, std::strlen(c.find), c.replace);

  const CTwoDimArray before = MakeTable(RisingTable());
  CTwoDimArray table(before);
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(bytes, [&](CArchiveEx& ar) { table.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError(c.entry)) << sink_.LastText().str();
  EXPECT_EQ(table.Compare(before), 1);

  // With errors not reported the read says so and still changes nothing.
  sink_.Clear();
  BOOL result = TRUE;
  BOOL hadErrors = FALSE;
  Reading(bytes, [&](CArchiveEx& ar) {
    result = table.Read(ar);
    hadErrors = ar.HadErrors();
  }, FALSE);
  EXPECT_FALSE(result);
  EXPECT_TRUE(hadErrors);
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(table.Compare(before), 1);
}

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Damage, DamagedTableSection, ::testing::ValuesIn(kDamage),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorn::fluidprops::testing
