// The production history import in the running program, as a user reaches it: the Production
// History sheet's "Extract from Database", "By Name" and Select; the wells picked (a recording
// stand-in for the selection dialog), their history read from the example database and shown
// on the sheet's table; a Data Pool that cannot be reached said so and connected again later.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/profile.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "example_database_fixture.h"
#include "link/selection_dialogs.h"
#include "model/case/vorn_case.h"
#include "shell/app/shell_ids.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

class HistoryImportProgramTest : public ExampleDatabaseProgramTest {
 protected:
  void Started() override {
    previous_ = SetIdentifierSelectionDialog([this](CIdentifierSelection& request) {
      ++picks_;
      offered_.clear();
      for (int i = 0; request.identifiers && i < request.identifiers->GetSize(); ++i) {
        const CDBKeyID& id = *request.identifiers->GetAt(i);
        if (id.GetDBKeyType() == 0) offered_ += (offered_.empty() ? "" : " ") + id.GetCompletionKey().str();
      }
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
    if (previous_) SetIdentifierSelectionDialog(previous_);
    ExampleDatabaseProgramTest::TearDown();
  }

  IdentifierSelectionDialog previous_;
  int picks_ = 0;
  std::string offered_;  // the completions the selection dialog was given
};

// Settings as the README gives them: ZEB32.INI names a copy of the example database and no
// Data Pool, and nothing refreshes the Data Pool before the program runs.
class ReadmeSettingsImportTest : public HistoryImportProgramTest {
 protected:
  void PrepareDatabases() override {
    const std::filesystem::path copy = settings_ / "tarn_valley.sqlite";
    std::filesystem::copy_file(Example("tarn_valley.sqlite").str(), copy);
    std::ofstream(GetFamilyIniPath().str()) << "[ODBC32 Info]\nNumPermanentDBs=1\nDB1Connect=DRIVER=SQLite3;Database="
                                           << copy.string() << ";\n";
  }
};

TEST_F(ReadmeSettingsImportTest, TheExampleWellsAreOfferedAndImportedWithNoStepBefore) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& vornCase = *Project()->GetCase(0);
  CReopenedSheet seen;
  {
    ModalDriver driver(30000);
    ExtractFromDatabase(driver, kByName, "production_history_extract_by_name");
    ReadReopenedSheet(driver, seen, "production_history_imported_from_new_data_pool");
    driver.Start();
    Command(ID_EDIT_PRODUCTION_HISTORY);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(picks_, 1);
  EXPECT_EQ(offered_, "T-101 T-102 T-103 T-104 T-105");
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 61) << messages_.LastText().GetString();
  EXPECT_EQ(seen.rows, static_cast<ROWCOL>(61));
  ASSERT_NE(app_->GetDatabaseLink(), nullptr);
  const CString note = app_->GetDatabaseLink()->GetDatapoolFillNote();
  EXPECT_NE(note.Find("NORTH, SOUTH"), -1) << note.GetString();
  auto* frame = dynamic_cast<wxFrame*>(MainFrame()->GetWxWindow());
  ASSERT_TRUE(frame && frame->GetStatusBar());
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).ToStdString(), note.str()) << "the status line says so";
  EXPECT_TRUE(std::filesystem::exists(settings_ / "datapool.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(settings_ / "permanent.sqlite")) << "the named database is the one used";
}

TEST_F(HistoryImportProgramTest, SelectByNameImportsTheWellsHistoryAndTheSheetShowsItAfterAFailedConnection) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& vornCase = *Project()->GetCase(0);
  const int recordsBefore = vornCase.GetProductionArray().GetCount();

  // The Data Pool cannot be reached: said, nothing imported, the link given up.
  WriteEntry("DB0Connect", CString("DRIVER=SQLite3;Database=") + (settings_ / "missing" / "pool.sqlite").c_str() + ";");
  {
    ModalDriver driver;
    ExtractFromDatabase(driver, kByName, "production_history_extract_by_name");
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
  CReopenedSheet seen;
  {
    ModalDriver driver(30000);
    ExtractFromDatabase(driver, kByName, "production_history_extract_by_name");
    ReadReopenedSheet(driver, seen, "production_history_imported");
    driver.Start();
    Command(ID_EDIT_PRODUCTION_HISTORY);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(picks_, 1);
  ASSERT_NE(app_->GetDatabaseLink(), nullptr);
  EXPECT_TRUE(app_->GetDatabaseLink()->IsConnected());
  // January 2015 to December 2019 and the start record.
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 61) << messages_.LastText().GetString();
  EXPECT_EQ(seen.activePage, 1);
  EXPECT_EQ(seen.rows, static_cast<ROWCOL>(61));
  EXPECT_EQ(seen.firstDate, "02/01/2015");
  EXPECT_GT(vornCase.GetProductionArray().GetAt(60)->GetNp(), 1000.0);
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
