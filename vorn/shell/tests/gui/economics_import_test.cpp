// The economics-database import in the running program: property numbers typed on the
// production history page, the data source chosen (a recording stand-in for the chooser; the
// chooser itself below), the example database's AC_DAILY summed into the grid and taken by the
// case at OK; a hostile line refused before any data source is asked for. The chooser lists
// the driver manager's data sources.
#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "data_sheet_fixture.h"
#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "shell/imports/data_source_chooser.h"
#include "shell/sheets/production_history_pages.h"
#include "shell/app/shell_ids.h"
#include "ui/controls.h"
#include "ui/propsheet.h"
#include "ui_test_support.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

class EconomicsImportProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    database_ = settings_ / "economics.sqlite";
    std::filesystem::copy_file(Example("tarn_valley.sqlite").str(), database_);
    previous_ = SetDataSourceChooser([this](CString& connect, CWnd*) {
      ++asked_;
      connect = SQLiteFileConnect(database_.c_str());
      return TRUE;
    });
  }
  void TearDown() override {
    SetDataSourceChooser(previous_);
    ProgramTest::TearDown();
  }

  // On the history page: the numbers typed, then the import button (posted: clicked once the
  // step is over).
  void ImportOnTheTable(ModalDriver& driver, const char* numbers, bool posted = false) {
    driver.Settle(5).Then(ModalDriver::Step([&, numbers](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog)) return false;
      SheetOf(dialog)->SetActivePage(1);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&, numbers, posted](wxDialog& dialog) -> bool {
      CWnd* edit = Control(dialog, CProductionHistoryPage::kPropNumsId);
      if (!edit) return false;
      edit->SetWindowText(numbers);
      if (posted) {
        // A chooser the import opens runs a loop of its own, which the driver's ticks must reach.
        dialog.CallAfter([&dialog] { Click(dialog, CProductionHistoryPage::kImportEconomicsId); });
      } else {
        Click(dialog, CProductionHistoryPage::kImportEconomicsId);
      }
      return true;
    })).Settle(5);
  }

  std::filesystem::path database_;
  DataSourceChooser previous_;
  int asked_ = 0;
};

TEST_F(EconomicsImportProgramTest, TheTypedPropertiesDailyVolumesFillTheGridAndTheCaseTakesThemAtOk) {
  ASSERT_TRUE(Start({Example("wet_gas.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  ROWCOL rows = 0;
  CString lastDate;
  ModalDriver driver;
  ImportOnTheTable(driver, "  T-103\r\n\r\n");
  driver.Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId));
    rows = grid->GetRowCount();
    lastDate = grid->GetValueRowCol(rows, 1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    SaveScreenshot(&dialog, "production_history_economics_import");
    Press(dialog, IDOK);
    return true;
  }));
  driver.Start();
  Command(ID_EDIT_PRODUCTION_HISTORY);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(asked_, 1);
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_EQ(messages_.Messages().back().text, "Import Complete");
  // The start row and the 92 days of the last quarter of 2019.
  EXPECT_EQ(rows, 93u);
  EXPECT_EQ(lastDate, "12/31/2019");
  ASSERT_EQ(vornCase.GetProductionArray().GetCount(), 93);
  const CProduction& last = *vornCase.GetProductionArray().GetAt(92);
  EXPECT_GT(last.GetGp(), 0.0);
  EXPECT_GT(last.GetNp(), 0.0) << "the condensate goes to the Np column";
  EXPECT_GT(last.GetWp(), 0.0);
  EXPECT_EQ(last.GetGi(), 0.0);
}

TEST_F(EconomicsImportProgramTest, AHostileLineIsRefusedBeforeAnyDataSourceIsAsked) {
  ASSERT_TRUE(Start({Example("wet_gas.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  const int before = vornCase.GetProductionArray().GetCount();
  ROWCOL rows = 0;
  ModalDriver driver;
  ImportOnTheTable(driver, "T-103\r\n'); DROP TABLE AC_DAILY; --");
  driver.Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    rows = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId))->GetRowCount();
    Press(dialog, IDCANCEL);
    return true;
  }));
  driver.Start();
  Command(ID_EDIT_PRODUCTION_HISTORY);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(asked_, 0);
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_NE(messages_.Messages().back().text.Find("'); DROP TABLE AC_DAILY; --"), -1);
  EXPECT_EQ(rows, static_cast<ROWCOL>(before));
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), before);
}

// The program's own chooser, as the import asks for it: "SQLite File..." opens the desktop's
// file chooser, and the file chosen there is the database the volumes come from.
TEST_F(EconomicsImportProgramTest, AnSQLiteFileChosenInTheChooserIsTheDatabaseRead) {
  SetDataSourceChooser({});
  // No data source of the user's: the list is empty and OK has nothing to stand for.
  std::ofstream(settings_ / "odbc.ini") << "";
  const std::optional<std::string> savedIni =
      std::getenv("ODBCINI") ? std::optional<std::string>(std::getenv("ODBCINI")) : std::nullopt;
  setenv("ODBCINI", (settings_ / "odbc.ini").c_str(), 1);
  const std::shared_ptr<void> restoreIni(nullptr, [&savedIni](void*) {
    if (savedIni) {
      setenv("ODBCINI", savedIni->c_str(), 1);
    } else {
      unsetenv("ODBCINI");
    }
  });
  int listed = -1;
  BOOL okEnabled = TRUE;
  ASSERT_TRUE(Start({Example("wet_gas.vrn")}));
  CVornCase& vornCase = *Project()->GetCase(0);
  CString chooserTitle, filesTitle;
  wxString wildcard;
  ROWCOL rows = 0;
  ModalDriver driver(30000);
  ImportOnTheTable(driver, "T-103", true);
  driver.Then(ModalDriver::Step([](wxDialog& window) { return Control(window, CDataSourceDlg::IDC_SQLITE_FILE) != nullptr; }))
      .Settle(10)
      .Then(ModalDriver::Step([&](wxDialog& window) -> bool {
    chooserTitle = window.GetTitle().ToStdString().c_str();
    listed = static_cast<CListBox*>(Control(window, CDataSourceDlg::IDC_SOURCES))->GetCount();
    okEnabled = Control(window, IDOK)->IsWindowEnabled();
    SaveScreenshot(&window, "data_source_chooser_in_import");
    window.CallAfter([&window] { Click(window, CDataSourceDlg::IDC_SQLITE_FILE); });
    return true;
  })).Then(ModalDriver::Step([](wxDialog& window) { return dynamic_cast<wxFileDialog*>(&window) != nullptr; }));
  vorn::ui::test::ChooseFile(driver, database_.c_str(), [&](wxDialog& window) {
    filesTitle = dynamic_cast<wxFileDialog&>(window).GetMessage().ToStdString().c_str();
    wildcard = dynamic_cast<wxFileDialog&>(window).GetWildcard();
    SaveScreenshot(&window, "data_source_sqlite_file_chooser");
  });
  driver.Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = dynamic_cast<CProductionGrid*>(Control(dialog, CProductionHistoryPage::kGridId));
    if (!SheetOf(dialog) || !grid || grid->GetRowCount() < 93) return false;
    rows = grid->GetRowCount();
    Press(dialog, IDOK);
    return true;
  }));
  driver.Start();
  Command(ID_EDIT_PRODUCTION_HISTORY);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(chooserTitle, "Select Data Source");
  EXPECT_EQ(listed, 0);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(filesTitle, "Select SQLite Database");
  EXPECT_TRUE(wildcard.Contains("*.sqlite")) << wildcard.ToStdString();
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_EQ(messages_.Messages().back().text, "Import Complete");
  EXPECT_EQ(rows, 93u);
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 93);
}

class DataSourceChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("vorn_chooser");
    if (const char* old = std::getenv("ODBCINI")) saved_ = old;
    std::ofstream(folder_ / "odbc.ini") << "[VORN_TEST_SOURCE]\nDriver=SQLite3\nDatabase=" << (folder_ / "x.sqlite").string()
                                        << "\n";
    setenv("ODBCINI", (folder_ / "odbc.ini").c_str(), 1);
  }
  void TearDown() override {
    if (saved_) {
      setenv("ODBCINI", saved_->c_str(), 1);
    } else {
      unsetenv("ODBCINI");
    }
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::optional<std::string> saved_;
};

TEST_F(DataSourceChooserTest, ListsTheDriverManagersDataSourcesAndGivesTheChosenOnesConnectString) {
  CString listed;
  {
    CDataSourceDlg dialog;
    ModalDriver driver;
    driver.Then(ModalDriver::Step([&](wxDialog& window) -> bool {
      auto* list = static_cast<CListBox*>(Control(window, CDataSourceDlg::IDC_SOURCES));
      if (!list) return false;
      for (int i = 0; i < list->GetCount(); ++i) {
        CString name;
        list->GetText(i, name);
        if (name == "VORN_TEST_SOURCE") {
          list->SetCurSel(i);
          listed = name;
        }
      }
      SaveScreenshot(&window, "data_source_chooser");
      Press(window, IDOK);
      return true;
    }));
    driver.Start();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(listed, "VORN_TEST_SOURCE");
    EXPECT_EQ(dialog.m_strConnect, "DSN=VORN_TEST_SOURCE;");
  }
  // An SQLite file chosen with "SQLite File..." (the desktop's file chooser) is its connect
  // string; a path a connect string cannot carry is no choice.
  EXPECT_EQ(SQLiteFileConnect("/data/aries.sqlite"), "DRIVER=SQLite3;Database=/data/aries.sqlite;");
  EXPECT_TRUE(SQLiteFileConnect("/tmp/a;b.sqlite").IsEmpty());
}

}  // namespace
}  // namespace vorn::shell::test
