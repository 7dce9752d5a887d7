#pragma once
// The running program on a sample project with its plot windows at hand: the first case, its
// outline items run as a double click does, and the plot views that are open by kind.
#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "plots/ui/plot_view.h"
#include "program_fixture.h"

namespace vorn::shell::test {

// A radial unsteady-state aquifer and the analysis' sensitivity study over its first constant,
// 12 points, switched on; the analysis, or null.
inline CApparentOHIP* PrepareRadialSensitivity(CVornCase& vornCase, int kind) {
  CAquiferData& aquifer = vornCase.GetAquiferData();
  aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
  aquifer.SetGeometry(CAquiferData::kRadial);
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(vornCase, kind);
  if (!analysis) return nullptr;
  CSensitivityData& study = analysis->GetSensitivityData();
  vorn::analyses::SetSensitivityDefaults(vornCase, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
  study.SetActive(1);
  study.SetPoints(12);
  return analysis;
}

class PlotProgramTest : public ProgramTest {
 protected:
  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
    vornCase_ = Project()->GetCase(0);
  }
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }
  // Whether the command is enabled for the main frame's route now.
  BOOL Enabled(UINT id) {
    vorn::ui::test::CRecordingCmdUI state;
    state.m_nID = id;
    state.DoUpdate(MainFrame(), TRUE);
    return state.enabled;
  }

  // The open plot views of a kind (CPlotView or a view derived from it).
  template <class View = CPlotView>
  std::vector<View*> PlotViews(int kind) const {
    std::vector<View*> views;
    for (IProjectView* view : Project()->GetViews()) {
      auto* plot = dynamic_cast<View*>(view);
      if (plot && plot->GetPlotKind() == kind) views.push_back(plot);
    }
    return views;
  }

  // Runs the case's outline item of a branch.
  void RunItem(int branch) {
    HTREEITEM item = vornCase_->GetBranchArray().GetAt(branch)->GetTreeItem();
    ASSERT_NE(item, 0u) << branch;
    Tree().SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    vorn::ui::test::Pump(100);
  }

  CVornCase* vornCase_ = nullptr;
};

}  // namespace vorn::shell::test
