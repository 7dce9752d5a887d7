// The production history import in the running program, as a user reaches it: the Production
// History sheet's "Extract from Database", "By Name" and Select; the wells picked (a recording
// stand-in for the selection dialog), their history read from the example database and shown
// on the sheet's table; a Data Pool that cannot be reached said so and connected again later.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/profile.h"
#include "data_sheet_fixture.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "history_import_steps.h"
#include "link/selection_dialogs.h"
#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "shell/production_history_pages.h"
#include "shell/shell_ids.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

class HistoryImportProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    UseExampleDatabase(Example("tarn_valley.sqlite").str(), settings_);
    if (HasFatalFailure()) return;
    dataPool_ = ReadEntry("DB0Connect");
    previous_ = SetIdentifierSelectionDialog([this](CIdentifierSelection& request) {
      ++picks_;
      for (const char* key : {"T-101", "T-102"}) {
        for (int i = 0; request.identifiers && i < request.identifiers->GetSize(); ++i) {
          const CDBKeyID& id = *request.identifiers->GetAt(i);
          if (id.GetCompletionKey() == key && id.GetDBKeyType() == 0) request.selection->Add(new CDBKeyID(id));
        }
      }
      return IDOK;
    });
  }
  void TearDown() override {
    SetIdentifierSelectionDialog(previous_);
    ProgramTest::TearDown();
  }

  static CString ReadEntry(const char* key) {
    char value[1024] = {};
    GetPrivateProfileString("ODBC32 Info", key, "", value, sizeof value, GetFamilyIniPath());
    return value;
  }
  static void WriteEntry(const char* key, const CString& value) {
    ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", key, value, GetFamilyIniPath()));
  }

  // On the options page: extract from the database, wells by name, then Select.
  void SelectByName(ModalDriver& driver) {
    driver.Settle(5).Then(ModalDriver::Step(ChooseExtractByName)).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      SaveScreenshot(&dialog, "production_history_extract_by_name");
      // The overwrite question is answered yes.
      messages_.PushAnswer(IDYES);
      Click(dialog, kSelect);
      return true;
    }));
  }

  CString dataPool_;
  IdentifierSelectionDialog previous_;
  int picks_ = 0;
};

TEST_F(HistoryImportProgramTest, SelectByNameImportsTheWellsHistoryAndTheSheetShowsItAfterAFailedConnection) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& vornCase = *Project()->GetCase(0);
  const int recordsBefore = vornCase.GetProductionArray().GetCount();

  // The Data Pool cannot be reached: said, nothing imported, the link given up.
  WriteEntry("DB0Connect", CString("DRIVER=SQLite3;Database=") + (settings_ / "missing" / "pool.sqlite").c_str() + ";");
  {
    ModalDriver driver;
    SelectByName(driver);
    driver.Start();
    Command(ID_EDIT_PRODUCTION_HISTORY);
    ASSERT_TRUE(driver.Finished());
  }
  bool saidSo = false;
  for (const auto& m : messages_.Messages()) saidSo = saidSo || m.text == "Error encountered connecting to database...";
  EXPECT_TRUE(saidSo) << messages_.LastText().GetString();
  EXPECT_EQ(app_->GetDatabaseLink(), nullptr);
  EXPECT_EQ(picks_, 0);
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), recordsBefore);

  // Reachable again: the next import connects anew, and the sheet reopens on the table.
  WriteEntry("DB0Connect", dataPool_);
  messages_.Clear();
  ROWCOL rows = 0;
  int activePage = -1;
  CString firstDate;
  {
    ModalDriver driver(30000);
    SelectByName(driver);
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      CPropertySheet* sheet = SheetOf(dialog);
      auto* grid = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId));
      if (!sheet || !grid || grid->GetRowCount() < 30) return false;
      activePage = sheet->GetActiveIndex();
      rows = grid->GetRowCount();
      firstDate = grid->GetValueRowCol(2, 1);
      return true;
    })).Settle(10).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      SaveScreenshot(&dialog, "production_history_imported");
      Press(dialog, IDCANCEL);
      return true;
    }));
    driver.Start();
    Command(ID_EDIT_PRODUCTION_HISTORY);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(picks_, 1);
  ASSERT_NE(app_->GetDatabaseLink(), nullptr);
  EXPECT_TRUE(app_->GetDatabaseLink()->IsConnected());
  // January 2015 to December 2019 and the start record.
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 61) << messages_.LastText().GetString();
  EXPECT_EQ(activePage, 1);
  EXPECT_EQ(rows, static_cast<ROWCOL>(61));
  EXPECT_EQ(firstDate, "02/01/2015");
  EXPECT_GT(vornCase.GetProductionArray().GetAt(60)->GetNp(), 1000.0);
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
