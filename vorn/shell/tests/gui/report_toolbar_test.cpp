// The report window's own tool bar in the running program: each button, clicked with the
// pointer, does what the File menu's command of the same number does (Save As, Print, Page
// Setup, Find, Font and, last, Close; Preview greyed like the menu's), and the bar is not greyed
// whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <gtk/gtk.h>

#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "reports/ui/vorn_report_view.h"
#include "ui/dialog.h"
#include "ui/print.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;

wxToolBar* ToolBarOf(CFrameWnd* frame) {
  if (!frame || !frame->GetWxWindow()) return nullptr;
  for (wxWindow* child : frame->GetWxWindow()->GetChildren()) {
    if (auto* bar = dynamic_cast<wxToolBar*>(child)) return bar;
  }
  return nullptr;
}

// The toolkit's number of the button with the tool tip (0 when there is none) and its place.
int ToolId(wxToolBar& bar, const char* tip, int* position = nullptr) {
  for (size_t i = 0; i < bar.GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = bar.GetToolByPos(static_cast<int>(i));
    if (tool && tool->GetShortHelp() == tip) {
      if (position) *position = static_cast<int>(i);
      return tool->GetId();
    }
  }
  return 0;
}

// The desktop's tool bar inside the toolkit's window.
GtkToolbar* DesktopToolBar(GtkWidget* widget) {
  if (GTK_IS_TOOLBAR(widget)) return GTK_TOOLBAR(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkToolbar* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child && !found; child = child->next) found = DesktopToolBar(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

// Where on the screen the button at the position of the bar (separators counted) has its middle.
wxPoint ToolCentre(wxToolBar& bar, int position) {
  GtkToolbar* toolbar = DesktopToolBar(static_cast<GtkWidget*>(bar.GetHandle()));
  if (!toolbar || position >= gtk_toolbar_get_n_items(toolbar)) return {-1, -1};
  GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, position));
  GtkAllocation box;
  gtk_widget_get_allocation(item, &box);
  int x = 0, y = 0;
  gdk_window_get_origin(gtk_widget_get_window(item), &x, &y);
  return {x + box.x + box.width / 2, y + box.y + box.height / 2};
}

// A click on the button with the tool tip, with the pointer, as the user clicks it.
void Click(wxToolBar& bar, const char* tip) {
  int position = 0;
  const int id = ToolId(bar, tip, &position);
  ASSERT_NE(id, 0) << tip;
  ASSERT_TRUE(bar.IsEnabled()) << tip;
  EXPECT_TRUE(bar.GetToolEnabled(id)) << tip;
  const wxPoint at = ToolCentre(bar, position);
  ASSERT_GE(at.x, 0) << tip;
  wxUIActionSimulator pointer;
  pointer.MouseMove(at);
  Pump(50);
  pointer.MouseClick();
  Pump(150);
}

class ReportToolBarTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
    CVornCase* vornCase = Project()->GetCase(0);
    HTREEITEM item = vornCase->GetBranchArray().GetAt(33)->GetTreeItem();
    FindView<CVornTreeView>()->GetTreeCtrl().SelectItem(item);
    ASSERT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(200);
    frame_ = MainFrame()->MDIGetActive();
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(dynamic_cast<CVornReportView*>(frame_->GetActiveView()), nullptr);
    bar_ = ToolBarOf(frame_);
    ASSERT_NE(bar_, nullptr);
  }

  // Clicks the button and answers the modal dialog it opens; the dialog's title.
  std::string ClickForDialog(const char* tip) {
    std::string title;
    ModalDriver driver(5000);
    driver.Settle(3).Then([&](wxDialog& dialog) {
      title = wxString(dialog.GetClassInfo()->GetClassName()).utf8_string();
      // The layer's own dialogs are cancelled as their Cancel button does; the toolkit's by it.
      if (auto* own = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&dialog))) {
        own->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
      } else {
        dialog.EndModal(wxID_CANCEL);
      }
    });
    driver.Start();
    Click(*bar_, tip);
    Pump(100);
    return title;
  }

  CMDIChildWnd* frame_ = nullptr;
  wxToolBar* bar_ = nullptr;
};

TEST_F(ReportToolBarTest, EachButtonDoesWhatItsFileMenuCommandDoes) {
  // Save As: the report written where the file dialog says.
  {
    const std::filesystem::path saved = std::filesystem::path(VORN_UI_ARTIFACTS) / "report_toolbar_saved.rpt";
    std::filesystem::create_directories(saved.parent_path());
    std::filesystem::remove(saved);
    ModalDriver saveAs(10000);
    saveAs.Settle(3);
    vorn::ui::test::ChooseFile(saveAs, saved.string().c_str());
    saveAs.Start();
    Click(*bar_, "Save As");
    Pump(200);
    EXPECT_TRUE(saveAs.Finished());
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_NE(FileBytes(saved).find("p/z"), std::string::npos);
  }
  for (const char* tip : {"Page", "Select Font"}) {
    EXPECT_FALSE(ClickForDialog(tip).empty()) << tip << " opened no dialog";
  }
  // Print: a job on the current printer (here a file).
  {
    const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / "report_toolbar.pdf";
    std::filesystem::create_directories(pdf.parent_path());
    CPrintToFile file(pdf.c_str());
    Click(*bar_, "Print");
    EXPECT_EQ(file.Jobs(), 1);
    EXPECT_GT(file.LastJobPages(), 0);
  }
  // Find: the find box, over the report.
  Click(*bar_, "Find");
  bool found = false;
  for (wxWindow* window : wxTopLevelWindows) {
    if (window->IsShown() && window->GetLabel().StartsWith("Find")) {
      found = true;
      window->Close(true);
    }
  }
  EXPECT_TRUE(found) << "Find opened no find box";
  Pump(100);
  // Preview: a report window has none; the button is greyed as the File menu's command is.
  vorn::ui::test::CRecordingCmdUI menu;
  menu.m_nID = ID_FILE_PRINT_PREVIEW;
  menu.DoUpdate(MainFrame(), TRUE);
  EXPECT_EQ(menu.enabled, FALSE);
  EXPECT_FALSE(bar_->GetToolEnabled(ToolId(*bar_, "Preview")));
  // Close: the window goes.
  Pump(100);
  Click(*bar_, "Close");
  Pump(200);
  for (IProjectView* view : Project()->GetViews()) EXPECT_EQ(dynamic_cast<CVornReportView*>(view), nullptr);
  // The one message: Save As telling that the file was saved.
  ASSERT_EQ(messages_.Messages().size(), 1u) << messages_.LastText();
  EXPECT_EQ(messages_.LastText(), "Report File Saved.");
}

}  // namespace
}  // namespace vorn::shell::test
