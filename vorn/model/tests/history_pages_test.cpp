// The history pages' rules without windows: the empty-cell pass (including a declined fill),
// the production commit writing records by row, and the pressure commit's refusal and its
// write-back with each survey's own flags; a refused commit leaves the saved project byte for
// byte as it was.
#include <gtest/gtest.h>

#include <map>

#include "model/case/vorn_case.h"
#include "model/dataentry/pressure_history_model.h"
#include "model/dataentry/production_history_model.h"
#include "model/engine/engine.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

// Cells by (row, column); an absent cell is empty. Answers are taken in order.
class CFakeCells : public IHistoryCells {
 public:
  CFakeCells(int rows, int columns) : rows_(rows), columns_(columns) {}
  int RowCount() const override { return rows_; }
  int ColumnCount() const override { return columns_; }
  bool IsEmpty(int row, int column) const override { return !cells_.contains({row, column}); }
  double Value(int row, int column) const override { return std::stod(cells_.at({row, column}).GetString()); }
  void SetText(int row, int column, const CString& text) override { cells_[{row, column}] = text; }
  bool AskToFill(int, int, const CString& question) override {
    questions.push_back(question);
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return yes;
  }
  CString Text(int row, int column) const { return IsEmpty(row, column) ? CString("<empty>") : cells_.at({row, column}); }

  std::vector<bool> answers;
  std::vector<CString> questions;

 private:
  int rows_, columns_;
  std::map<std::pair<int, int>, CString> cells_;
};

TEST(FillEmptyCellsTest, ZerosFillSilentlyAndAYesFillsTheWholeRunWithEveryDigit) {
  CFakeCells cells(7, 3);
  // Column 2: empty under the start row (0), then 150.123456789, a run of two empty cells.
  cells.SetText(3, 2, "150.123456789");
  for (int r = 6; r <= 7; ++r) cells.SetText(r, 2, "200");
  // Column 3 is all filled.
  for (int r = 2; r <= 7; ++r) cells.SetText(r, 3, "1");
  cells.answers = {true};
  FillEmptyCells(cells);
  EXPECT_EQ(cells.Text(2, 2), "0");
  EXPECT_EQ(cells.Text(4, 2), "150.123456789");
  EXPECT_EQ(cells.Text(5, 2), "150.123456789");
  ASSERT_EQ(cells.questions.size(), 1u);
  EXPECT_EQ(cells.questions[0], "(4, 2) Empty cells not allowed. Would you like to fill empty cells with 150.123457?");
}

TEST(FillEmptyCellsTest, ANoLeavesTheRunEmptyAndOffersOnlyRealValuesAfterIt) {
  CFakeCells cells(8, 2);
  cells.SetText(2, 2, "150");
  // Rows 3 and 4 empty (declined), row 5 filled, row 6 empty (accepted), 7 filled, 8 empty.
  cells.SetText(5, 2, "175");
  cells.SetText(7, 2, "180");
  cells.answers = {false, true, false};
  FillEmptyCells(cells);
  EXPECT_EQ(cells.Text(3, 2), "<empty>");
  EXPECT_EQ(cells.Text(4, 2), "<empty>");
  EXPECT_EQ(cells.Text(6, 2), "175");
  EXPECT_EQ(cells.Text(8, 2), "<empty>");
  ASSERT_EQ(cells.questions.size(), 3u);
  EXPECT_NE(cells.questions[0].Find("with 150.000000?"), -1);
  EXPECT_NE(cells.questions[1].Find("(6, 2)"), -1);
  EXPECT_NE(cells.questions[1].Find("with 175.000000?"), -1);
  EXPECT_NE(cells.questions[2].Find("with 180.000000?"), -1);
  // The no-value marker is never offered.
  for (const CString& question : cells.questions) EXPECT_EQ(question.Find("with 0.000000"), -1) << question;
}

TEST(ExactCellTextTest, ProgramWrittenNumbersReadBackTheSame) {
  for (const double value : {0.0, 2.0, 150.0, 0.1, 1234.5678901234567, 1e-9, 123456789012.25, -3.75}) {
    const CString text = ExactCellText(value);
    EXPECT_EQ(std::stod(text.GetString()), value) << text.GetString();
  }
  EXPECT_EQ(ExactCellText(150.0), "150");
}

TEST(ProductionColumnsTest, EachReservoirTypeHasItsColumnsInOrder) {
  using Q = EProductionQuantity;
  struct Row {
    int type;
    std::vector<Q> quantities;
    const char* firstFormat;
  };
  const Row rows[] = {
      {CVornDoc::kDryGas, {Q::kGp, Q::kWp, Q::kGi, Q::kWi}, "%s\n%s"},
      {CVornDoc::kWetGas, {Q::kGp, Q::kNp, Q::kWp, Q::kGi, Q::kWi}, "%s (Dry)\n%s"},
      {CVornDoc::kRetrogradeGas, {Q::kGp, Q::kNp, Q::kWp, Q::kGi, Q::kWi}, "%s (Dry)\n%s"},
      {CVornDoc::kBlackOil, {Q::kNp, Q::kGp, Q::kWp, Q::kGi, Q::kWi}, "%s\n%s"},
  };
  for (const Row& row : rows) {
    const std::vector<CProductionColumn> columns = ProductionColumns(row.type);
    ASSERT_EQ(columns.size(), row.quantities.size()) << row.type;
    for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].quantity, row.quantities[i]) << row.type;
    EXPECT_STREQ(columns[0].titleFormat, row.firstFormat);
  }
  EXPECT_STREQ(ProductionColumns(CVornDoc::kWetGas)[1].titleFormat, "%sc\n%s");
}

class HistoryCommitTest : public ProjectTest {
 protected:
  CVornCase& OpenExample(const char* name) {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(name).c_str()));
    return *doc_.GetCase(0);
  }
};

TEST_F(HistoryCommitTest, ProductionRowsReplaceTheRecordsByRowAndTheStepTableIsRebuilt) {
  CVornCase& vornCase = OpenExample(kDryGasExampleFile);
  std::vector<CProductionRow> rows = ProductionRowsOf(vornCase.GetProductionArray());
  ASSERT_GE(rows.size(), 3u);
  rows.resize(3);
  rows[2][EProductionQuantity::kGp] = 12.345678901234;
  doc_.SetModifiedFlag(FALSE);
  EXPECT_TRUE(CommitProductionHistory(vornCase, rows).committed);
  const CProductionArray& history = vornCase.GetProductionArray();
  ASSERT_EQ(history.GetCount(), 3);
  EXPECT_EQ(history.GetAt(2)->GetGp(), 12.345678901234);
  EXPECT_EQ(history.GetAt(2)->GetTimeValue(), rows[2].timeValue);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_FALSE(vornCase.GetPredictionData().GetStepTable().IsEmpty());

  CVornDoc reread;
  ASSERT_TRUE(Open(reread, Saved(doc_)));
  EXPECT_EQ(reread.GetCase(0)->GetProductionArray().GetCount(), 3);
  EXPECT_EQ(reread.GetCase(0)->GetProductionArray().GetAt(2)->GetGp(), 12.345678901234);
  SetProjectDoc(&doc_);
}

TEST_F(HistoryCommitTest, AnEmptyHistoryShowsTheProjectStartRowAlone) {
  CVornCase vornCase("Fresh");
  const std::vector<CProductionRow> rows = ProductionRowsOf(vornCase.GetProductionArray());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].timeValue, ProjectTimeOrigin());
  for (const double v : rows[0].values) EXPECT_EQ(v, 0.0);
}

TEST_F(HistoryCommitTest, PressuresAllEqualToTheFirstAreRefusedAndChangeNothing) {
  CVornCase& vornCase = OpenExample(kDryGasExampleFile);
  const std::string before = Saved(doc_);
  const double origin = ProjectTimeOrigin();
  struct Row {
    const char* what;
    std::vector<CPressurePoint> points;
  };
  const Row rows[] = {
      {"the initial row alone", {{origin, 3000.0}}},
      {"three equal", {{origin, 3000.0}, {origin + 30, 3000.0}, {origin + 60, 3000.0}}},
  };
  for (const Row& row : rows) {
    const CPageCommit result = CommitPressureHistory(vornCase, row.points, 1012);
    EXPECT_FALSE(result.committed) << row.what;
    EXPECT_EQ(result.message,
              "All pressure data is the same. At least one value must be different than the initial pressure of "
              "3000.00.")
        << row.what;
    EXPECT_EQ(result.focusId, 1012);
  }
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(HistoryCommitTest, EachSurveyKeepsItsOwnFlagsWhenRowsAreInsertedOrDeleted) {
  CVornCase& vornCase = OpenExample(kDryGasExampleFile);
  CPressureArray& history = vornCase.GetPressureArray();
  ASSERT_GE(history.GetCount(), 4);
  const int kind = 3;
  history.GetAt(2)->SetSelected(kind, 0);
  const DWORD flags1 = history.GetAt(1)->GetFlagWord(kind);
  const DWORD flags2 = history.GetAt(2)->GetFlagWord(kind);
  const DWORD flags3 = history.GetAt(3)->GetFlagWord(kind);
  ASSERT_NE(flags1, flags2);
  const double time2 = history.GetAt(2)->GetTimeValue();
  const double time3 = history.GetAt(3)->GetTimeValue();
  std::vector<CPressurePoint> points = PressurePointsOf(history);
  // A survey added above the deselected one: the surveys below move down one place and take
  // their flags with them.
  points.insert(points.begin() + 2, {points[2].timeValue - 1.0, points[0].pressure - 5.0, -1});
  // A blank row left over at the end is not stored.
  points.push_back({0.0, 0.0, -1});
  const int count = history.GetCount();
  vornCase.GetPredictionData().GetStepTable().RemoveAll();
  BuildStepTable(vornCase);
  ASSERT_FALSE(vornCase.GetPredictionData().GetStepTable().IsEmpty());
  EXPECT_TRUE(CommitPressureHistory(vornCase, points, 1012).committed);
  ASSERT_EQ(history.GetCount(), count + 1);
  EXPECT_EQ(history.GetAt(1)->GetFlagWord(kind), flags1);
  EXPECT_EQ(history.GetAt(2)->GetFlagWord(kind), CPressure::kNewFlags);
  EXPECT_EQ(history.GetAt(3)->GetTimeValue(), time2);
  EXPECT_EQ(history.GetAt(3)->GetFlagWord(kind), flags2);
  EXPECT_EQ(history.GetAt(3)->IsPointSelected(kind), 0);
  EXPECT_EQ(history.GetAt(4)->GetFlagWord(kind), flags3);
  // The step table is out of date: the next analysis or plot builds it again.
  EXPECT_TRUE(vornCase.GetPredictionData().GetStepTable().IsEmpty());
  EXPECT_NE(vornCase.GetRecalculationFlag(), 0);
  EXPECT_TRUE(doc_.IsModified());

  // The survey above the deselected one deleted: the deselection stays on its survey.
  points = PressurePointsOf(history);
  points.erase(points.begin() + 2);
  points.erase(points.begin() + 1);
  ASSERT_TRUE(CommitPressureHistory(vornCase, points, 1012).committed);
  ASSERT_EQ(history.GetCount(), count - 1);
  EXPECT_EQ(history.GetAt(1)->GetTimeValue(), time2);
  EXPECT_EQ(history.GetAt(1)->GetFlagWord(kind), flags2);
  EXPECT_EQ(history.GetAt(2)->GetTimeValue(), time3);
  EXPECT_EQ(history.GetAt(2)->GetFlagWord(kind), flags3);
}

}  // namespace
}  // namespace vorn::model::testing

namespace vorn::model::testing {
namespace {

TEST_F(HistoryCommitTest, CumulativesDuringACalculationAreThoseOfTheCurvesWalk) {
  CVornCase& vornCase = OpenExample(kDryGasExampleFile);
  CProductionArray& history = vornCase.GetProductionArray();
  ASSERT_GE(history.GetCount(), 3);
  std::vector<double> times;
  for (int i = 0; i < history.GetCount(); ++i) {
    const double t = history.GetAt(i)->GetTimeValue();
    times.insert(times.end(), {t, t + 0.5, t - 0.25});
  }
  times.push_back(history.GetAt(history.GetCount() - 1)->GetTimeValue() + 100.0);
  std::vector<double> walked;
  for (const double t : times) walked.push_back(history.GetGpAt(t));
  history.BuildCurveCache();
  for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(history.GetGpAt(times[i]), walked[i]) << times[i];
  history.FreeCurveCache();
}

}  // namespace
}  // namespace vorn::model::testing
