// The PVT Properties sheet in the running program: it opens from the outline and the Data
// menu with the pages the case's choices call for; a laboratory Bo/Rs table typed into the oil
// page and committed changes the black-oil sample's OOIP as the material balance computes it and reaches
// the saved file; a refused table keeps the sheet open with its message and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/case/vorn_case.h"
#include "model/history/pressure.h"
#include "program_fixture.h"
#include "shell/pvt_grids.h"
#include "shell/shell_ids.h"
#include "ui/propsheet.h"
#include <wx/notebook.h>

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kOilGrid = 1021;

class PVTSheetTest : public ProgramTest {
 protected:
  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
  }

  static CPropertySheet* SheetOf(wxDialog& dialog) {
    return dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&dialog));
  }
  static CWnd* Control(wxDialog& dialog, int id) {
    CWnd* sheet = CWnd::FromWxWindow(&dialog);
    return sheet ? sheet->GetDescendantWindow(id) : nullptr;
  }
  static void Press(wxDialog& dialog, int id) {
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
  static std::vector<CString> PageCaptions(CPropertySheet& sheet) {
    std::vector<CString> captions;
    for (int i = 0; i < sheet.GetPageCount(); ++i) captions.push_back(sheet.GetPage(i)->GetCaption());
    return captions;
  }

  // The material balance's OOIP at the history's last pressure.
  static double EngineOOIP(CVornCase& vornCase) {
    const CPressureArray& pressures = vornCase.GetPressureArray();
    const CPressure* last = pressures.GetCount() > 0 ? pressures.GetAt(pressures.GetCount() - 1) : nullptr;
    return last ? last->GetApparentOOIP(vornCase) : vorn::kNoValue;
  }

  std::string SavedText(const char* name) {
    const std::filesystem::path path = settings_ / name;
    EXPECT_TRUE(Project()->OnSaveDocument(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Opens the sheet from the Data menu, goes to the oil page and types the rows (falling
  // pressures), then presses OK; after `refused` the sheet is expected to stay.
  void TypeOilTable(const std::vector<std::vector<CString>>& rows, bool refused, bool& openAfterOK) {
    ModalDriver driver;
    driver.Settle(5).Then(ModalDriver::Step([](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog)) return false;
      SheetOf(dialog)->SetActivePage(2);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&rows](wxDialog& dialog) -> bool {
      auto* grid = dynamic_cast<CPVTOilGrid*>(Control(dialog, kOilGrid));
      if (!grid) return false;
      EXPECT_EQ(SheetOf(dialog)->GetActiveIndex(), 2);
      EXPECT_EQ(static_cast<wxNotebook*>(SheetOf(dialog)->GetTabControl()->GetWxWindow())->GetSelection(), 2);
      grid->SetRowCount(ROWCOL(rows.size()));
      for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) grid->GetColAttrib(int(c) + 1)->SetContents(int(r) + 1, rows[r][c]);
      SaveScreenshot(&dialog, "pvt_oil_table");
      Press(dialog, IDOK);
      return true;
    }));
    if (refused) {
      driver.Settle(5).Then(ModalDriver::Step([&openAfterOK](wxDialog& dialog) -> bool {
        openAfterOK = dialog.IsShown();
        SaveScreenshot(&dialog, "pvt_oil_table_refused");
        Press(dialog, IDCANCEL);
        return true;
      }));
    }
    driver.Start();
    Command(ID_EDIT_PVT);
    Pump(50);
    EXPECT_TRUE(driver.Finished());
  }
};

TEST_F(PVTSheetTest, TheSheetOpensFromItsItemAndMenuWithThePagesOfTheCasesChoices) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  for (const bool fromMenu : {false, true}) {
    CString title;
    std::vector<CString> captions;
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog)) return false;
      title = dialog.GetTitle().utf8_str().data();
      captions = PageCaptions(*SheetOf(dialog));
      if (fromMenu) SaveScreenshot(&dialog, "pvt_options");
      Press(dialog, IDCANCEL);
      return true;
    }));
    sheet.Start();
    if (fromMenu) {
      Command(ID_EDIT_PVT);
    } else {
      CVornTreeView* outline = FindView<CVornTreeView>();
      outline->GetTreeCtrl().SelectItem(vornCase.GetBranchArray().GetAt(6)->GetTreeItem());
      EXPECT_TRUE(outline->RunSelectedItem());
    }
    Pump(50);
    ASSERT_TRUE(sheet.Finished()) << fromMenu;
    EXPECT_EQ(title, "PVT Properties - " + CString(vornCase.GetName()));
    // Z by correlation with a gravity type, Bo from a table, Bw by correlation.
    EXPECT_EQ(captions, (std::vector<CString>{"Options", "Gas", "Oil", "Water"}));
  }
  EXPECT_FALSE(Project()->IsModified());
}

TEST_F(PVTSheetTest, ALabTableTypedIntoTheOilPageChangesTheOOIPOfTheMaterialBalance) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  const double before = EngineOOIP(vornCase);
  ASSERT_TRUE(vorn::HasValue(before));
  // The laboratory's table, typed from the highest pressure down, through Pb = 3200.
  bool open = false;
  TypeOilTable({{"3600", "1.432", "0.7315"},
                {"3200", "1.4387", "0.7315"},
                {"2400", "1.3344", "0.5117"},
                {"1600", "1.2618", "0.3587"},
                {"800", "1.1733", "0.1722"},
                {"400", "1.129", "0.0789"}},
               false, open);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();
  const CTwoDimArray* bo = vornCase.GetPVTData().GetBoCalcTable();
  ASSERT_NE(bo, nullptr);
  ASSERT_EQ(bo->GetRowCount(), 6);
  EXPECT_FALSE(bo->GetRowHdrAscending());
  EXPECT_EQ(bo->GetValue(1, 0), 1.4387);
  EXPECT_TRUE(Project()->IsModified());
  const double after = EngineOOIP(vornCase);
  ASSERT_TRUE(vorn::HasValue(after));
  EXPECT_GT(std::abs(after - before), 1e-6 * std::abs(before));

  // The saved project, read again, gives the same OOIP.
  const std::string saved = SavedText("typed.vrn");
  EXPECT_NE(saved.find("\r\n3200.|1.4387|\r\n"), std::string::npos);
  CVornDoc reread;
  ASSERT_TRUE(reread.OnOpenDocument((settings_ / "typed.vrn").c_str()));
  EXPECT_DOUBLE_EQ(EngineOOIP(*reread.GetCase(0)), after);
}

TEST_F(PVTSheetTest, ARefusedTableKeepsTheSheetOpenWithItsMessageAndTheProjectAsItWas) {
  OpenExample("black_oil_gas_cap.vrn");
  const std::string before = SavedText("before.vrn");
  bool open = false;
  // The table misses Pb = 3200.
  TypeOilTable({{"3600", "1.432", "0.7315"}, {"3100", "1.4387", "0.7315"}, {"2400", "1.3344", "0.5117"}}, true, open);
  EXPECT_TRUE(open);
  EXPECT_EQ(messages_.LastText(), "Pb of 3200 needs to be entered in the Oil Table.");
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_EQ(SavedText("after.vrn"), before);
}

}  // namespace
}  // namespace vorn::shell::test
