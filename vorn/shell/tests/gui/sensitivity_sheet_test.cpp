// The "Sensitivities" sheet in the running program, on the sample gas with an aquifer made
// unsteady radial: it opens from the analysis window's "Analysis Options", the second
// parameter "a" counts 2, 4, 6 by its spin alone, and the range given reaches the sensitivity
// view. Screenshots in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "data_sheet_fixture.h"
#include "dataobjects/curve_obj.h"
#include "model/case/branch.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/sensitivity_plot_view.h"
#include "shell/sheets/sensitivity_sheet.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kKind = 7;
constexpr int kAnalysisBranch = 41;
constexpr int kSecondCombo = 1286, kSecondPoints = 1283, kSecondSpin = 1284;
constexpr int kMinimum = 1287, kMaximum = 1288;

class SensitivitySheetTest : public DataSheetsTest {
 protected:
  void SetUp() override {
    DataSheetsTest::SetUp();
    OpenExample("gas_with_aquifer.vrn");
    vornCase_ = Project()->GetCase(0);
    vornCase_->SetInitialOGIP(180.0);
    CAquiferData& aquifer = vornCase_->GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetGeometry(CAquiferData::kRadial);
    analysis_ = vorn::analyses::GetOrCreateAnalysis(*vornCase_, kKind);
    ASSERT_NE(analysis_, nullptr);
    CSensitivityData& study = analysis_->GetSensitivityData();
    vorn::analyses::SetSensitivityDefaults(*vornCase_, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
    study.SetActive(1);
    study.SetPoints(12);
  }
  template <class View>
  View* AnalysisView() const {
    for (IProjectView* view : Project()->GetViews()) {
      auto* found = dynamic_cast<View*>(view);
      if (found && found->GetPlotKind() == kKind) return found;
    }
    return nullptr;
  }
  // One arrow of an up-down control, as the toolkit sends it.
  static void Arrow(wxDialog& dialog, int id) {
    auto* spin = dynamic_cast<wxSpinButton*>(Control(dialog, id)->GetWxWindow());
    ASSERT_NE(spin, nullptr);
    const int next = spin->GetValue() < spin->GetMax() ? spin->GetValue() + 1 : spin->GetMin();
    wxSpinEvent event(wxEVT_SPIN_UP, spin->GetId());
    event.SetPosition(next);
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
    Pump(10);
  }

  CVornCase* vornCase_ = nullptr;
  CApparentOHIP* analysis_ = nullptr;
};

// Opened, the sheet has nothing to apply yet; for a pot aquifer its greyed box says why.
TEST_F(SensitivitySheetTest, TheSheetOpensWithApplyGreyedAndAGreyedBoxSaysWhy) {
  for (const int model : {CAquiferData::kUnsteadyState, CAquiferData::kPot}) {
    vornCase_->GetAquiferData().SetFlowModel(model);
    bool applyEnabled = true;
    bool boxEnabled = true;
    bool reasonShown = false;
    ModalDriver sheet;
    sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!SheetOf(dialog)) return false;
      applyEnabled = Control(dialog, ID_APPLY_NOW)->IsWindowEnabled() != FALSE;
      boxEnabled = Control(dialog, 1280)->IsWindowEnabled() != FALSE;
      reasonShown = Control(dialog, 1281)->IsWindowVisible() != FALSE;
      if (model == CAquiferData::kPot) SaveScreenshot(&dialog, "sensitivity_sheet_pot");
      Press(dialog, IDCANCEL);
      return true;
    }));
    sheet.Start();
    vorn::shell::EditSensitivity(*vornCase_, 40);
    Pump(50);
    ASSERT_TRUE(sheet.Finished()) << model;
    EXPECT_FALSE(applyEnabled) << model;
    EXPECT_EQ(boxEnabled, model != CAquiferData::kPot);
    EXPECT_EQ(reasonShown, model == CAquiferData::kPot);
  }
}

TEST_F(SensitivitySheetTest, TheRangeGivenReachesTheSensitivityView) {
  HTREEITEM item = vornCase_->GetBranchArray().GetAt(kAnalysisBranch)->GetTreeItem();
  ASSERT_NE(item, 0u);
  Tree().SelectItem(item);
  EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
  Pump(200);
  auto* left = AnalysisView<CApparentOHIPPlotView>();
  ASSERT_NE(left, nullptr) << messages_.LastText();

  int pages = 0;
  std::vector<std::string> aCounts;
  bool aReadOnly = false;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!SheetOf(dialog)) return false;
    pages = SheetOf(dialog)->GetPageCount();
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, kSecondSpin)) return false;
    Choose(dialog, kSecondCombo, 1);  // "a", after "<none>"
    auto* points = dynamic_cast<wxTextCtrl*>(Control(dialog, kSecondPoints)->GetWxWindow());
    aReadOnly = points && !points->IsEditable();
    for (int i = 0; i < 4; ++i) {
      Arrow(dialog, kSecondSpin);
      aCounts.push_back(std::string(TextOf(dialog, kSecondPoints).GetString()));
    }
    SaveScreenshot(&dialog, "sensitivity_sheet_second_a");
    Choose(dialog, kSecondCombo, 0);  // "<none>" again
    Control(dialog, kMinimum)->SetWindowText("3");
    Control(dialog, kMaximum)->SetWindowText("12");
    Press(dialog, IDOK);
    return true;
  }));
  sheet.Start();
  left->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ANALYSIS_OPTIONS), 0), 0);
  Pump(400);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(pages, 2);
  EXPECT_TRUE(aReadOnly);
  EXPECT_EQ(aCounts, (std::vector<std::string>{"2", "4", "6", "2"}));
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();

  const CSensitivityData& study = analysis_->GetSensitivityData();
  EXPECT_DOUBLE_EQ(study.GetMin(), 3.0);
  EXPECT_DOUBLE_EQ(study.GetMax(), 12.0);
  auto* view = AnalysisView<CSensitivityPlotView>();
  ASSERT_NE(view, nullptr);
  ASSERT_GE(view->GetGraph().m_Curves.GetSize(), 1);
  const CCurveObj& curve = *view->GetGraph().m_Curves.GetAt(0);
  ASSERT_GT(curve.GetNumPoints(), 1);
  double lowest = 1e300, highest = -1e300;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0.0, y = 0.0;
    curve.GetCurveData(i, &x, &y);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(lowest, 3.0, 1e-9);
  EXPECT_NEAR(highest, 12.0, 1e-9);
  Pump(300);
  SaveScreenshot(MainFrame()->GetWxWindow(), "sensitivity_sheet_range_in_view");
}

}  // namespace
}  // namespace vorn::shell::test
