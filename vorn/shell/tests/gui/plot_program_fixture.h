#pragma once
// The running program on a sample project with its plot windows at hand: the first case, its
// outline items run as a double click does, and the plot views that are open by kind.
#include <vector>

#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "plots/ui/plot_view.h"
#include "program_fixture.h"

namespace vorn::shell::test {

class PlotProgramTest : public ProgramTest {
 protected:
  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
    vornCase_ = Project()->GetCase(0);
  }
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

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
