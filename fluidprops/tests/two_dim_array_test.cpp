// The table's cells and headers: reads outside the table, the header search, setting by
// headers, copies and comparison.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <vector>

#include "core/exceptions.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

TEST(TwoDimCells, ReadsOutsideGiveNoValueAndWritesOutsideAreIgnored) {
  CTwoDimArray table(3, 1);
  EXPECT_EQ(table.GetValue(5, 0), DBL_MIN);
  EXPECT_EQ(table.GetValue(-1), DBL_MIN);
  EXPECT_EQ(table.GetRowHdrValue(3), DBL_MIN);
  EXPECT_EQ(table.GetColHdrValue(-1), DBL_MIN);
  table.SetValue(3, 0, 7.0, false);
  table.SetRowHdrValue(3, 7.0);
  table.SetColHdrValue(1, 7.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table.GetValue(i), 0.0);
  EXPECT_EQ(table.GetColCount(), 1);
}

TEST(TwoDimCells, IndexIsRowMajorAndAddAccumulates) {
  CTwoDimArray table = MakeTable(RisingTable());
  EXPECT_EQ(table.GetDataIndex(2, 1), 5);
  EXPECT_EQ(table.GetValue(2, 1), 12);
  table.SetValue(2, 1, 0.5, true);
  EXPECT_EQ(table.GetValue(5), 12.5);
  table.SetValue(5, 1.0, false);
  EXPECT_EQ(table.GetValue(2, 1), 1.0);
}

TEST(TwoDimCells, SetByHeadersNeedsBothHeadersExactly) {
  CTwoDimArray table = MakeTable(RisingTable());
  EXPECT_EQ(table.SetValue(300.0, 150.0, 9.0, false), 1u * 65536u + 2u);
  EXPECT_EQ(table.GetValue(2, 1), 9.0);
  EXPECT_EQ(table.SetValue(300.0, 151.0, 1.0, false), 0xFFFFFFFFu);
  EXPECT_EQ(table.SetValue(250.0, 150.0, 1.0, false), 0xFFFFFFFFu);
  EXPECT_EQ(table.GetValue(2, 1), 9.0);
}

struct HeaderIndexCase {
  std::vector<double> headers;
  bool ascending;
  double x;
  bool nearest;
  int expected;
};

TEST(TwoDimHeaders, IndexSearch) {
  const HeaderIndexCase cases[] = {
      {{10, 20, 30}, true, 20, false, 1},   {{10, 20, 30}, true, 25, false, -1},
      {{10, 20, 30}, true, 24, true, 1},    {{10, 20, 30}, true, 26, true, 2},
      {{10, 20, 30}, true, 25, true, 1},    // a tie goes to the lower header
      {{10, 20, 30}, true, 5, true, 0},     {{10, 20, 30}, true, 35, true, -1},
      {{30, 20, 10}, false, 20, false, 1},  {{30, 20, 10}, false, 25, false, -1},
      {{30, 20, 10}, false, 26, true, 0},   {{30, 20, 10}, false, 5, true, 2},
  };
  for (const HeaderIndexCase& c : cases) {
    CTwoDimArray table;
    table.Init(static_cast<int>(c.headers.size()), c.headers.data(), 1, nullptr, nullptr);
    table.SetRowHdrAscending(c.ascending);
    table.SetColHdrAscending(c.ascending);
    EXPECT_EQ(table.GetRowHdrIndex(c.x, c.nearest), c.expected) << c.x << (c.nearest ? " nearest" : "");
  }
}

TEST(TwoDimCopy, CopyIsEqualAndIndependent) {
  CTwoDimArray table = MakeTable(RisingTable());
  table.SetArrayName("Oil FVF Data");
  table.SetDataTxt("Bo");
  table.SetNumericRowHdrIncrements(100);
  std::unique_ptr<CTwoDimArray> copy(table.CloneArray());
  EXPECT_TRUE(*copy == table);
  copy->SetValue(0, 0, 99.0, false);
  EXPECT_EQ(table.GetValue(0, 0), 1);
  EXPECT_TRUE(*copy != table);
  table = table;  // assignment to itself changes nothing
  EXPECT_EQ(table.GetValue(5), 12);
}

TEST(TwoDimCompare, EveryAttributeCounts) {
  const CTwoDimArray base = MakeTable(RisingTable());
  const std::function<void(CTwoDimArray&)> changes[] = {
      [](CTwoDimArray& t) { t.SetArrayName("x"); },
      [](CTwoDimArray& t) { t.SetRowHdrTxt("x"); },
      [](CTwoDimArray& t) { t.SetColHdrTxt("x"); },
      [](CTwoDimArray& t) { t.SetDataTxt("x"); },
      [](CTwoDimArray& t) { t.SetRowHdrValue(0, 101); },
      [](CTwoDimArray& t) { t.SetColHdrValue(1, 151); },
      [](CTwoDimArray& t) { t.SetValue(3, 6.5, false); },
      [](CTwoDimArray& t) { t.SetRowHdrAscending(false); },
      [](CTwoDimArray& t) { t.SetColHdrAscending(false); },
      [](CTwoDimArray& t) { t.SetRowHdrIncrements(HDR_DAY); },
      [](CTwoDimArray& t) { t.SetColHdrIncrements(HDR_YEAR); },
      [](CTwoDimArray& t) { t.SetNumericRowHdrIncrements(1); },
      [](CTwoDimArray& t) { t.SetNumericColHdrIncrements(1); },
      [](CTwoDimArray& t) { t.SetInterpolRowEnd(false); },
      [](CTwoDimArray& t) { t.SetInterpolColEnd(false); },
      [](CTwoDimArray& t) { t.Init(3, 3); },
  };
  int index = 0;
  for (const auto& change : changes) {
    CTwoDimArray changed(base);
    EXPECT_EQ(changed.Compare(base), 1);
    change(changed);
    EXPECT_EQ(changed.Compare(base), 0) << "change " << index;
    ++index;
  }
}

TEST(TwoDimInit, KeepsNamesAndResetsFlags) {
  TableShape shape = RisingTable();
  shape.rowEnd = false;
  shape.rowsAscending = false;
  CTwoDimArray table = MakeTable(shape);
  table.SetArrayName("GOR Data");
  table.SetRowHdrIncrements(HDR_MONTH);
  table.Init(2, 4);
  EXPECT_EQ(table.GetArrayName(), "GOR Data");
  EXPECT_EQ(table.GetRowCount(), 2);
  EXPECT_EQ(table.GetColCount(), 4);
  EXPECT_EQ(table.GetRowHdrIncrements(), HDR_NUMERIC);
  EXPECT_TRUE(table.GetInterpolRowEnd());
  EXPECT_TRUE(table.GetRowHdrAscending());
  EXPECT_EQ(table.GetValue(1, 3), 0.0);
  table.Clean();
  EXPECT_EQ(table.GetRowCount(), 0);
  EXPECT_EQ(table.GetValue(0), DBL_MIN);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
