// Column validation of CZebGrid: the messages as the user reads them and the cell made
// current for each rule.
#include <gtest/gtest.h>

#include "zeb_grid_fixture.h"

namespace {

class GridValidation : public ::testing::Test, public ZebGridFixture {};

struct ColumnCase {
  const char* name;
  std::function<void(ZebGridFixture&)> build;
  std::vector<std::vector<CString>> rows;
  BOOL valid;
  CString message;  // the last message box, empty when none
  CString caption;  // its caption when it names the column
  ROWCOL currentRow;
};

const ColumnCase kCases[] = {
    {"a text column passes without data", [](ZebGridFixture& f) { f.Add<CZGStringColAttrib>("Name")->SetAllowNoData(FALSE); },
     {{"a"}, {""}, {"c"}}, TRUE, "", "", 0},
    {"empty number cell refused",
     [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Rate")->SetAllowNoData(FALSE); },
     {{"1"}, {""}, {"3"}}, FALSE, "Empty Cells Not Allowed", "", 2},
    {"duplicate numbers",
     [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Rate")->SetSort(CZGColAttrib::SORT_NO_DUPLICATES); },
     {{"1"}, {"2"}, {"3"}, {"2"}}, FALSE,
     "Error:  Duplicate Values Found.\n\nColumn Rate, rows 2 and 4, value 2", "", 4},
    {"different dates: no duplicate",
     [](ZebGridFixture& f) { f.Add<CZGDateColAttrib>("When")->SetSort(CZGColAttrib::SORT_NO_DUPLICATES); },
     {{"01/02/2000"}, {"01/03/2000"}}, TRUE, "", "", 0},
    {"ascending without duplicates",
     [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("P\nbar")->SetSort(CZGColAttrib::SORT_ASCENDING_NO_DUPLICATES); },
     {{"1"}, {"2"}, {"2"}}, FALSE, "Error:\tRow 3, Col P\n\tValues must be Ascending with No Duplicates", "", 3},
    {"ascending with duplicates",
     [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("P")->SetSort(CZGColAttrib::SORT_ASCENDING); },
     {{"1"}, {"2"}, {"2"}}, TRUE, "", "", 0},
    {"descending dates",
     [](ZebGridFixture& f) { f.Add<CZGDateColAttrib>("Date")->SetSort(CZGColAttrib::SORT_DESCENDING); },
     {{"03/01/2020"}, {"02/01/2020"}, {"04/01/2020"}}, FALSE,
     "Error:\tRow 3, Col Date\n\tValues must be Descending .", "", 3},
    // A history grid numbers its rows from 0 (the start row): messages name the rows so.
    {"rows named by their labels: duplicates",
     [](ZebGridFixture& f) {
       f.grid.GetParam()->SetNumberedRows(TRUE, 0);
       f.Add<CZGDblColAttrib>("Rate")->SetSort(CZGColAttrib::SORT_NO_DUPLICATES);
     },
     {{"1"}, {"2"}, {"3"}, {"2"}}, FALSE,
     "Error:  Duplicate Values Found.\n\nColumn Rate, rows 1 and 3, value 2", "", 4},
    {"rows named by their labels: order",
     [](ZebGridFixture& f) {
       f.grid.GetParam()->SetNumberedRows(TRUE, 0);
       f.Add<CZGDblColAttrib>("P")->SetSort(CZGColAttrib::SORT_ASCENDING_NO_DUPLICATES);
     },
     {{"1"}, {"2"}, {"2"}}, FALSE, "Error:\tRow 2, Col P\n\tValues must be Ascending with No Duplicates", "", 3},
    {"limits: equal passes", [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Sw")->SetMinMaxValues(0, 100); },
     {{"0"}, {"100"}}, TRUE, "", "", 0},
    {"limits: above the maximum", [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Sw")->SetMinMaxValues(0, 100); },
     {{"50"}, {"100.5"}}, FALSE, "Please enter a value between 0. and 100.!", "Sw", 2},
    {"minimum refuses an empty cell",
     [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Sw")->SetMinMaxValues(1, DBL_MAX); },
     {{"2"}, {""}}, FALSE, "Please enter a value greater than 1.!", "Sw", 2},
    {"maximum only", [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Sw")->SetMinMaxValues(DBL_MIN, 10); },
     {{"12"}}, FALSE, "Please enter a value less than 10.!", "Sw", 1},
    {"a typo is refused, not read", [](ZebGridFixture& f) { f.Add<CZGDblColAttrib>("Rate"); },
     {{"1"}, {"12x"}}, FALSE, "*", "Rate", 2},
    {"a bad date", [](ZebGridFixture& f) { f.Add<CZGDateColAttrib>("Date"); },
     {{"01/01/2020"}, {"13/45/2020"}}, FALSE, "*", "Date", 2},
    {"pointer column always passes", [](ZebGridFixture& f) { f.Add<CZGPtrColAttrib>("Item"); },
     {{"x"}}, TRUE, "", "", 0},
};

TEST_F(GridValidation, EachRuleGivesItsMessageAndMovesToTheFirstBadCell) {
  for (const ColumnCase& c : kCases) {
    ZebGridFixture f;
    c.build(f);
    f.Fill(c.rows);
    f.sink.Clear();
    EXPECT_EQ(f.grid.ValidateGrid(), c.valid) << c.name;
    if (c.message.IsEmpty()) {
      EXPECT_TRUE(f.sink.Messages().empty()) << c.name << ": " << f.sink.LastText().GetString();
      continue;
    }
    ASSERT_EQ(f.sink.Messages().size(), 1u) << c.name;
    if (c.message != "*") {
      EXPECT_EQ(f.sink.LastText(), c.message) << c.name;
    } else {
      EXPECT_FALSE(f.sink.LastText().IsEmpty()) << c.name;
    }
    if (!c.caption.IsEmpty()) {
      EXPECT_EQ(f.sink.Messages()[0].caption, c.caption) << c.name;
    }
    EXPECT_EQ(f.CurrentRow(), c.currentRow) << c.name;
    EXPECT_EQ(f.CurrentCol(), 1u) << c.name;
  }
}

TEST_F(GridValidation, NumberCellsWithMessagesOffStillMoveTheCurrentCell) {
  auto* rate = Add<CZGDblColAttrib>("Rate");
  rate->SetMinMaxValues(0, 100);
  rate->SetDisplayErrMsg(FALSE);
  Fill({{"5"}, {"500"}});
  EXPECT_FALSE(grid.ValidateGrid());
  EXPECT_TRUE(sink.Messages().empty());
  EXPECT_EQ(CurrentRow(), 2u);
  EXPECT_DOUBLE_EQ(rate->GetContents(2), 0.0);
  EXPECT_EQ(rate->GetContents(5), DBL_MIN);  // outside the table: an empty text, no data
}

TEST_F(GridValidation, HiddenColumnsAreSkippedAndTheFirstFailingColumnStops) {
  Add<CZGPtrColAttrib>("Item");
  auto* second = Add<CZGDblColAttrib>("A");
  auto* third = Add<CZGDblColAttrib>("B");
  third->SetAllowNoData(FALSE);
  Fill({{"x", "1", ""}});
  CGXRange table = CGXRange().SetTable();
  grid.SetStyle(table);
  EXPECT_TRUE(grid.IsColHidden(1));
  second->SetContents(1, CString("bad"));
  EXPECT_FALSE(grid.ValidateGrid());
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].caption, "A");
}

TEST_F(GridValidation, UninitialisedZeroLengthDateSwitchStartsOff) {
  auto* date = Add<CZGDateColAttrib>("Date");
  Fill({{""}});
  EXPECT_FALSE(grid.ValidateGrid());
  date->SetAllowZeroLenCells(TRUE);
  sink.Clear();
  EXPECT_TRUE(grid.ValidateGrid());
}

}  // namespace
