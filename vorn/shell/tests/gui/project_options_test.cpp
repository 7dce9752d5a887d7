// The project options page as the user meets it: a new project's wizard asks for its options
// and then its first case; the type and time rules grey what does not apply.
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/case/program_version.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

// The main window's title: the program and its version.
const std::string kProgramTitle = std::string("Vorn ") + kProgramVersion;

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

CWnd* Control(wxDialog& dialog, int id) {
  CWnd* sheet = CWnd::FromWxWindow(&dialog);
  return sheet ? sheet->GetDescendantWindow(id) : nullptr;
}

// Chooses an item of a drop-down list as the user does: the selection and its notification.
void Choose(wxDialog& dialog, int id, int item) {
  auto* combo = static_cast<CComboBox*>(Control(dialog, id));
  combo->SetCurSel(item);
  combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
}

TEST_F(ProgramTest, ANewProjectTakesItsOptionsFromThePage) {
  bool finishShown = false;
  bool backEnabled = false;
  CString nameShown;
  ModalDriver options;
  options.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* date = Control(dialog, 1006);
    if (!date) return false;
    CWnd* reservoir = Control(dialog, 1000);
    reservoir->SetWindowText("North Field");
    Choose(dialog, 1004, 1);
    date->SetWindowText("01/15/2001");
    SaveScreenshot(&dialog, "project_options");
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    // The new case's page ends the wizard.
    CWnd* name = Control(dialog, 1039);
    if (!name) return false;
    CWnd* sheet = CWnd::FromWxWindow(&dialog);
    finishShown = sheet->GetDlgItem(ID_WIZFINISH)->IsWindowVisible() && !sheet->GetDlgItem(ID_WIZNEXT)->IsWindowVisible();
    // Back goes to the options again.
    backEnabled = sheet->GetDlgItem(ID_WIZBACK)->IsWindowEnabled();
    name->GetWindowText(nameShown);
    name->SetWindowText("North Case");
    Control(dialog, 1040)->SetWindowText("Typed in the wizard");
    return true;
  })).Settle(10).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    SaveScreenshot(&dialog, "new_project_case");
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZFINISH, BN_CLICKED), 0);
    return true;
  }));
  options.Start();
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  Command(ID_FILE_NEW);
  Pump(200);
  EXPECT_TRUE(options.Finished());
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->GetTitle(), "NewProject");
  EXPECT_EQ(Project()->GetReservoirName(), "North Field");
  EXPECT_EQ(Project()->GetReservoirType(), CVornDoc::kWetGas);
  CString date;
  Project()->GetStartDate()->FmtMMsDDsYYYY(date);
  EXPECT_EQ(date, "01/15/2001");
  EXPECT_EQ(Project()->GetCaseCount(), 1);
  EXPECT_TRUE(finishShown);
  EXPECT_TRUE(backEnabled);
  EXPECT_EQ(nameShown, "Base Case");
  EXPECT_EQ(CString(Project()->GetCase(0)->GetName()), "North Case");
  EXPECT_EQ(Project()->GetCase(0)->GetDescription(), "Typed in the wizard");
  // The outline shows the new project's case on the next idle pass.
  Pump(100);
  EXPECT_NE(Project()->GetCase(0)->GetBranchArray().GetAt(0)->GetTreeItem(), 0u);
  EXPECT_EQ(std::string(TitleOf(MainFrame()).GetString()), kProgramTitle + " - NewProject");
}

TEST_F(ProgramTest, TheTypeAndTimeRulesGreyWhatDoesNotApply) {
  ASSERT_TRUE(Start({Example("black_oil_gas_cap.vrn")}));
  int gasCapBefore = -1;
  int gasCapAfter = -1;
  BOOL gasCapEnabled = TRUE;
  BOOL dateEnabled = TRUE;
  BOOL dateEnabledForDates = FALSE;
  ModalDriver options;
  options.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* sheet = CWnd::FromWxWindow(&dialog);
    if (!Control(dialog, 1015)) return false;
    gasCapBefore = static_cast<int>(Control(dialog, 1015)->SendMessage(BM_GETCHECK));
    Choose(dialog, 1004, 0);
    gasCapAfter = static_cast<int>(Control(dialog, 1015)->SendMessage(BM_GETCHECK));
    gasCapEnabled = Control(dialog, 1015)->IsWindowEnabled();
    Choose(dialog, 1005, 0);
    dateEnabledForDates = Control(dialog, 1006)->IsWindowEnabled();
    Choose(dialog, 1005, 1);
    dateEnabled = Control(dialog, 1006)->IsWindowEnabled();
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return true;
  }));
  options.Start();
  Project()->EditProjectOptions();
  EXPECT_TRUE(options.Finished());
  // Black oil with a gas cap: switching to dry gas clears and greys the gas cap.
  EXPECT_EQ(gasCapBefore, 1);
  EXPECT_EQ(gasCapAfter, 0);
  EXPECT_FALSE(gasCapEnabled);
  EXPECT_TRUE(dateEnabledForDates);
  EXPECT_FALSE(dateEnabled);
  // Cancel kept the project as it was.
  EXPECT_EQ(Project()->GetReservoirType(), CVornDoc::kBlackOil);
  EXPECT_EQ(Project()->GetGasCap(), 1);
}

}  // namespace
}  // namespace vorn::shell::test
