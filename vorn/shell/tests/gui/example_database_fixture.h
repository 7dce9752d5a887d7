#pragma once
// The program with the example database as its permanent database beside a first run's Data
// Pool in the test's settings folder (the program's first connection fills it), and the steps
// of the Production History sheet's database import.
#include <filesystem>

#include "core/profile.h"
#include "data_sheet_fixture.h"
#include "history_import_steps.h"
#include "program_fixture.h"
#include "shell/sheets/production_history_pages.h"

namespace vorn::shell::test {

class ExampleDatabaseProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    PrepareDatabases();
  }

  // A first run's Data Pool beside a copy of the example database.
  virtual void PrepareDatabases() {
    UseExampleDatabase(Example("tarn_valley.sqlite").str(), settings_);
    dataPool_ = ReadEntry("DB0Connect");
  }

  static CString ReadEntry(const char* key) {
    char value[1024] = {};
    GetPrivateProfileString("ODBC32 Info", key, "", value, sizeof value, GetFamilyIniPath());
    return value;
  }
  static void WriteEntry(const char* key, const CString& value) {
    ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", key, value, GetFamilyIniPath()));
  }

  static void Check(wxDialog& dialog, int id, int on) { static_cast<CButton*>(Control(dialog, id))->SetCheck(on); }

  // On the Production History sheet's options page: extract from the database, the wells from
  // the map (kFromMap) or by name (kByName), a picture of the page, then Select (the overwrite
  // question answered yes).
  void ExtractFromDatabase(vorn::ui::test::ModalDriver& driver, int method, const char* picture) {
    using vorn::ui::test::ModalDriver;
    driver.Settle(5).Then(ModalDriver::Step([method](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog) || !Control(dialog, kSelect)) return false;
      Check(dialog, kTableValues, 0);
      Check(dialog, kFromDatabase, 1);
      Click(dialog, kFromDatabase);
      Check(dialog, method == kByName ? kFromMap : kByName, 0);
      Check(dialog, method, 1);
      Click(dialog, method);
      return true;
    })).Settle(5).Then(ModalDriver::Step([this, picture](wxDialog& dialog) -> bool {
      vorn::ui::test::SaveScreenshot(&dialog, picture);
      messages_.PushAnswer(IDYES);
      Click(dialog, kSelect);
      return true;
    }));
  }

  // What the Production History sheet showed when it opened again after an import.
  struct CReopenedSheet {
    int activePage = -1;
    ROWCOL rows = 0;
    CString firstDate;
  };

  // Steps that wait for the sheet to open on a table of imported records, read it, take its
  // picture and cancel it.
  static void ReadReopenedSheet(vorn::ui::test::ModalDriver& driver, CReopenedSheet& seen, const char* picture) {
    using vorn::ui::test::ModalDriver;
    driver.Settle(5).Then(ModalDriver::Step([&seen](wxDialog& dialog) -> bool {
      CPropertySheet* sheet = SheetOf(dialog);
      auto* grid = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId));
      if (!sheet || !grid || grid->GetRowCount() < 30) return false;
      seen.activePage = sheet->GetActiveIndex();
      seen.rows = grid->GetRowCount();
      seen.firstDate = grid->GetValueRowCol(2, 1);
      return true;
    })).Settle(10).Then(ModalDriver::Step([picture](wxDialog& dialog) -> bool {
      vorn::ui::test::SaveScreenshot(&dialog, picture);
      Press(dialog, IDCANCEL);
      return true;
    }));
  }

  CString dataPool_;
};

}  // namespace vorn::shell::test
