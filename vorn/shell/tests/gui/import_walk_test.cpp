// The import walked as a user walks it: on the undersaturated black-oil sample (its wells are
// oil wells, as the example database's T-101 and T-102 are), Project > New Case names a new
// case, its Production History sheet extracts the two wells' history from the example database
// by name through the real selection dialog, the sheet shows it, and every item of the new
// case's outline is run: each opens a window or dialog, or says what the case still lacks. The
// project with the new case and its history saves and reopens equal. Pictures, the table and
// the contact sheet go to <build>/artifacts/shell/walk/ as the other walks' do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_import_steps.h"
#include "model/case/vorn_case.h"
#include "shell/sheets/production_history_pages.h"
#include "shell/app/shell_ids.h"
#include "walk_support.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

constexpr const char* kSample = "black_oil_aquifer";
constexpr const char* kWalk = "import";
constexpr const char* kCaseName = "Tarn North";
constexpr int kCaseNameBox = 1039;
constexpr int kCaseDescriptionBox = 1040;
constexpr int kCompletionList = 1040;
// The selection's rows of T-101 and T-102: their well names, then status and type.
constexpr const char* kWellRows[] = {"Tarn 101|", "Tarn 102 Nord|"};
// The outline's branches whose plots and reports show the production history alone.
constexpr const char* kHistoryOnly[] = {"Rates & Ratios vs. Time", "Cumulative Production & Injection vs. Time"};
// The two wells' months, January 2015 to December 2019, and the start record.
constexpr int kImportedRecords = 61;

class ImportWalkTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    UseExampleDatabase(Example("tarn_valley.sqlite").str(), settings_);
  }

  std::string Picture() const { return PictureName(kSample, kWalk, outcomes_.size()); }

  // The outline item of the new case and those below it.
  std::vector<std::pair<HTREEITEM, std::string>> NewCaseItems() const {
    for (const auto& [item, path] : OutlineItems()) {
      if (Tree().GetItemText(item) == kCaseName) return OutlineItems(item);
    }
    return {};
  }

  // A step of the walk that no single click stands for: its dialogs are driven by the test.
  void Step(const std::string& name, const std::string& title, const std::string& picture) {
    outcomes_.push_back({name, "dialog", title, picture, {}});
  }

  std::vector<Outcome> outcomes_;
};

TEST_F(ImportWalkTest, ANewCaseTakesTwoWellsHistoryFromTheExampleDatabaseRunsItsAnalysesAndReopensEqual) {
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Start({Example((std::string(kSample) + ".vrn").c_str())}));
  ASSERT_NE(Project(), nullptr);
  messages_.Clear();

  // Project > New Case: the new case's properties sheet, named and confirmed.
  {
    std::string picture;
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, kCaseNameBox)) return false;
      Control(dialog, kCaseNameBox)->SetWindowText(kCaseName);
      Control(dialog, kCaseDescriptionBox)->SetWindowText("T-101 and T-102 from the example database");
      return true;
    })).Settle(5).Then([&](wxDialog& dialog) {
      picture = Text(SaveScreenshot(&dialog, Picture().c_str()));
      Step("Project / New Case...", dialog.GetTitle().utf8_str().data(), picture);
      Press(dialog, IDOK);
    });
    sheet.Start();
    Command(ID_NEW_CASE);
    ASSERT_TRUE(sheet.Finished());
  }
  ASSERT_EQ(Project()->GetCaseCount(), 2);
  CVornCase& newCase = *Project()->GetCase(1);
  EXPECT_EQ(CString(newCase.GetName()), kCaseName);
  EXPECT_EQ(newCase.GetProductionArray().GetCount(), 0);
  ASSERT_FALSE(NewCaseItems().empty()) << "the new case is not in the outline";

  // Its Production History: extract by name, the two wells chosen in the selection dialog,
  // then the sheet again on the imported table.
  HTREEITEM history = 0;
  std::string historyPath;
  for (const auto& [item, path] : NewCaseItems()) {
    if (Tree().GetItemText(item) == "Production History") {
      history = item;
      historyPath = path;
    }
  }
  ASSERT_NE(history, 0u);
  std::string offered;
  ROWCOL rows = 0;
  CString firstDate;
  {
    ModalDriver driver(30000);
    driver.Settle(5).Then(ModalDriver::Step(ChooseExtractByName)).Settle(5).Then([&](wxDialog& dialog) {
      Step(historyPath + " / Extract from Database, By Name", dialog.GetTitle().utf8_str().data(),
           Text(SaveScreenshot(&dialog, Picture().c_str())));
      Click(dialog, kSelect);
    });
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& window) -> bool {
      auto* found = dynamic_cast<CListBox*>(Control(window, kCompletionList));
      if (SheetOf(window) || !found) return false;
      CListBox& list = *found;
      std::vector<int> wells;
      for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        offered += (i ? ", " : "") + Text(text);
        for (const char* well : kWellRows) {
          if (Text(text).rfind(well, 0) == 0) wells.push_back(i);
        }
      }
      if (wells.size() != 2) return true;
      list.SelItemRange(FALSE, 0, list.GetCount() - 1);
      for (int row : wells) list.SetSel(row, TRUE);
      list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kCompletionList), LBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
      return true;
    })).Settle(5).Then([&](wxDialog& window) {
      Step(historyPath + " / Select: T-101, T-102", window.GetTitle().utf8_str().data(),
           Text(SaveScreenshot(&window, Picture().c_str())));
      Press(window, IDOK);
    });
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      auto* grid = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId));
      if (!SheetOf(dialog) || !grid || grid->GetRowCount() < 2) return false;
      rows = grid->GetRowCount();
      firstDate = grid->GetValueRowCol(2, 1);
      return true;
    })).Settle(10).Then([&](wxDialog& dialog) {
      Step(historyPath + " / imported", dialog.GetTitle().utf8_str().data(),
           Text(SaveScreenshot(&dialog, Picture().c_str())));
      Press(dialog, IDOK);
    });
    driver.Start();
    OpenItem(history);
    ASSERT_TRUE(driver.Finished()) << "offered: " << offered;
  }
  // The import asked or said nothing more than the table's steps show.
  std::string said;
  for (const auto& message : messages_.Messages()) said += Text(message.text) + " | ";
  EXPECT_TRUE(said.empty()) << said;
  messages_.Clear();
  // The sheet showed the history, and the case holds it after OK.
  EXPECT_EQ(rows, static_cast<ROWCOL>(kImportedRecords)) << "offered: " << offered;
  EXPECT_EQ(firstDate, "02/01/2015");
  ASSERT_EQ(newCase.GetProductionArray().GetCount(), kImportedRecords) << Text(messages_.LastText());
  // The last record holds both wells' totals: the sums of the database's monthly volumes, in
  // the project's MSTB and MMscf.
  const CProduction& last = *newCase.GetProductionArray().GetAt(kImportedRecords - 1);
  const double np = last.GetNp();
  EXPECT_NEAR(np, (842921.1 + 625900.6) / 1000, 0.01);
  EXPECT_NEAR(last.GetGp(), (925905.0 + 649046.8) / 1000, 0.01);
  EXPECT_NEAR(last.GetWp(), (344572.7 + 218606.2) / 1000, 0.01);
  EXPECT_TRUE(Project()->IsModified());

  // Every item of the new case's outline.
  RunItems([&] { return NewCaseItems(); }, kSample, kWalk, outcomes_);
  const std::string name = std::string(kSample) + "_" + kWalk;
  WriteTableAndCheck(outcomes_, name, name);
  // The windows that need only a production history open on the imported one; whatever an
  // analysis finds missing, the history is not among it.
  std::size_t onHistory = 0;
  for (const Outcome& outcome : outcomes_) {
    for (const char* branch : kHistoryOnly) {
      // The items below the branch (the branch itself opens the options).
      if (outcome.item.find(std::string(branch) + " / ") == std::string::npos) continue;
      ++onHistory;
      EXPECT_EQ(outcome.what, "window") << outcome.item << ": " << outcome.detail;
    }
    EXPECT_EQ(outcome.detail.find("\tProduction History"), std::string::npos) << outcome.item << ": " << outcome.detail;
  }
  EXPECT_EQ(onHistory, 5u);
  WriteContactSheet(outcomes_, name);

  // The project with the new case and its history reopens equal.
  ExpectReopensEqual([&](CVornDoc& reopened) {
    ASSERT_EQ(reopened.GetCaseCount(), 2);
    CVornCase& again = *reopened.GetCase(1);
    EXPECT_EQ(CString(again.GetName()), kCaseName);
    ASSERT_EQ(again.GetProductionArray().GetCount(), kImportedRecords);
    EXPECT_DOUBLE_EQ(again.GetProductionArray().GetAt(kImportedRecords - 1)->GetNp(), np);
  });
}

}  // namespace
}  // namespace vorn::shell::test
