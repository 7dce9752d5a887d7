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
#include "shell/sheets/pvt_data_pages.h"
#include "shell/sheets/pvt_fluid_pages.h"
#include "shell/sheets/pvt_grids.h"
#include "shell/app/shell_ids.h"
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
  // Types rows of cell texts into a grid from row 1.
  static void TypeRows(CZebGrid& grid, const std::vector<std::vector<CString>>& rows) {
    grid.SetRowCount(ROWCOL(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) grid.GetColAttrib(int(c) + 1)->SetContents(int(r) + 1, rows[r][c]);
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
      TypeRows(*grid, rows);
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

// Nothing typed yet, nothing to apply: the sheet opens with Apply greyed, on every page.
TEST_F(PVTSheetTest, TheSheetOpensWithApplyGreyed) {
  {
    const char* sample = "black_oil_gas_cap.vrn";
    OpenExample(sample);
    std::vector<bool> applyEnabled;
    bool typedEnables = false;
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      CPropertySheet* found = SheetOf(dialog);
      if (!found) return false;
      for (int page = 0; page < found->GetPageCount(); ++page) {
        found->SetActivePage(page);
        Pump(20);
        applyEnabled.push_back(Control(dialog, ID_APPLY_NOW)->IsWindowEnabled() != FALSE);
      }
      // A value typed is something to apply.
      found->SetActivePage(0);
      Pump(20);
      Control(dialog, 1025)->SetWindowText("199");
      Pump(20);
      typedEnables = Control(dialog, ID_APPLY_NOW)->IsWindowEnabled() != FALSE;
      Press(dialog, IDCANCEL);
      return true;
    }));
    sheet.Start();
    Command(ID_EDIT_PVT);
    Pump(50);
    ASSERT_TRUE(sheet.Finished()) << sample;
    ASSERT_FALSE(applyEnabled.empty()) << sample;
    for (size_t i = 0; i < applyEnabled.size(); ++i) EXPECT_FALSE(applyEnabled[i]) << sample << " page " << i;
    EXPECT_TRUE(typedEnables);
  }
}

// The Initial Conditions group shows what means something for the reservoir: a gas has no
// choice of initial conditions (no empty drop-down), a wet gas no dew point or saturation state
// (no empty greyed fields), only its producing GOR; the retrograde gas keeps its dew point.
struct InitialConditionsRow {
  const char* sample;
  std::vector<bool> shown;  // the combo, dew or bubble point, GOR, saturation state, remark
};

class PVTInitialConditionsTest : public PVTSheetTest, public ::testing::WithParamInterface<InitialConditionsRow> {};

TEST_P(PVTInitialConditionsTest, ShowOnlyWhatTheReservoirTypeMeans) {
  const InitialConditionsRow& row = GetParam();
  OpenExample(row.sample);
  std::vector<bool> shown;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    for (int id : {1161, 1224, 1162, 1171, 1172}) shown.push_back(Control(dialog, id)->IsWindowVisible() != FALSE);
    SaveScreenshot(&dialog, (std::string("pvt_initial_conditions_") + row.sample).c_str());
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_PVT);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(shown, row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PVTInitialConditionsTest,
    ::testing::Values(InitialConditionsRow{"wet_gas.vrn", {false, false, true, false, false}},
                      InitialConditionsRow{"dry_gas_volumetric.vrn", {false, false, false, false, false}},
                      InitialConditionsRow{"retrograde_gas.vrn", {false, true, true, true, true}},
                      InitialConditionsRow{"black_oil_gas_cap.vrn", {true, true, true, true, true}}),
    [](const ::testing::TestParamInfo<InitialConditionsRow>& info) {
      const std::string name = info.param.sample;
      return name.substr(0, name.find('.'));
    });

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

TEST_F(PVTSheetTest, EveryChoiceBringsItsPageAndEachPageCommitsWhatWasTyped) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornCase& vornCase = *Project()->GetCase(0);
  // A choice made on the options page as the user makes it: the selection and its notification.
  auto choose = [](wxDialog& dialog, int id, int index) {
    auto* combo = static_cast<CComboBox*>(Control(dialog, id));
    combo->SetCurSel(index);
    combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
  };
  auto page = [](wxDialog& dialog, int index) { return SheetOf(dialog)->GetPage(index); };
  std::vector<CString> captions;
  ModalDriver driver;
  driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    choose(dialog, 1015, 0);  // flash and differential data
    choose(dialog, 1181, 2);  // Tpc and Ppc from a composition
    choose(dialog, 1001, 0);  // Bw against pressure
    captions = PageCaptions(*SheetOf(dialog));
    EXPECT_NE(dynamic_cast<CTpcPpcCompositionPage*>(page(dialog, 1)), nullptr);
    EXPECT_NE(dynamic_cast<CBoFlashDiffCorrelationPage*>(page(dialog, 2)), nullptr);
    EXPECT_NE(dynamic_cast<CPVTWaterDataPage*>(page(dialog, 3)), nullptr);
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1149)) return false;
    const std::pair<int, const char*> typed[] = {{1141, "1"}, {1142, "0"}, {1143, "2"}, {1149, "90"}, {1150, "5"}, {1151, "2"}};
    for (const auto& [id, text] : typed) Control(dialog, id)->SetWindowText(text);
    SaveScreenshot(&dialog, "pvt_gas_composition");
    SheetOf(dialog)->SetActivePage(2);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1124)) return false;
    Control(dialog, 1124)->SetWindowText("1.45");
    Control(dialog, 1125)->SetWindowText("0.75");
    auto* grid = dynamic_cast<CPVTTableGrid*>(Control(dialog, 1128));
    if (!grid) return false;
    TypeRows(*grid, {{"3200", "1.42", "0.73"}, {"2400", "1.33", "0.51"}, {"1600", "1.26", "0.36"}});
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    SaveScreenshot(&dialog, "pvt_oil_flash_diff");
    SheetOf(dialog)->SetActivePage(3);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = dynamic_cast<CPVTWaterGrid*>(Control(dialog, 1022));
    if (!grid) return false;
    TypeRows(*grid, {{"3200", "1.02"}, {"1000", "1.03"}});
    SheetOf(dialog)->SetActivePage(0);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    // Back on the options page: the oil correlations bring their page, Standing without the
    // separator; the specified Tpc and Ppc page and the water correlation page follow.
    choose(dialog, 1015, 3);
    choose(dialog, 1181, 0);
    choose(dialog, 1001, 1);
    EXPECT_NE(dynamic_cast<CTpcPpcSpecifyPage*>(page(dialog, 1)), nullptr);
    auto* oil = dynamic_cast<CStandingVasquezBeggsPage*>(page(dialog, 2));
    EXPECT_NE(oil, nullptr);
    EXPECT_EQ(oil ? oil->m_bSeparator : -1, 0);
    EXPECT_NE(dynamic_cast<CPVTWaterNumberePage*>(page(dialog, 3)), nullptr);
    // And back to the tables, which the working copy kept.
    choose(dialog, 1015, 0);
    choose(dialog, 1181, 2);
    choose(dialog, 1001, 0);
    Press(dialog, IDOK);
    return true;
  }));
  driver.Start();
  Command(ID_EDIT_PVT);
  Pump(50);
  ASSERT_TRUE(driver.Finished());
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();
  EXPECT_EQ(captions, (std::vector<CString>{"Options", "Gas", "Oil", "Water"}));
  const CPVTData& pvt = vornCase.GetPVTData();
  EXPECT_EQ(pvt.GetOilFVFCor(), OILFVF_FLASH_DIFF_TABLE);
  EXPECT_EQ(pvt.GetGasType(), GAS_COMPOSITION);
  EXPECT_EQ(pvt.GetWtrFVFCor(), -1);
  EXPECT_DOUBLE_EQ(pvt.GetC1(), 0.9);
  EXPECT_GT(pvt.GetTc(), 300.0);
  EXPECT_EQ(pvt.GetFlashBob(), 1.45);
  EXPECT_EQ(pvt.GetDiffBob(), 1.42);
  ASSERT_NE(pvt.GetBwCalcTable(), nullptr);
  EXPECT_EQ(pvt.GetBwCalcTable()->GetRowCount(), 2);
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
