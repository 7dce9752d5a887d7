// The main window's Window menu in the running program: it lists the open windows, numbered,
// the active one checked, and choosing one brings it forward; Close is offered while a plot is
// the active window and closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/control.h>
#include <wx/menu.h>

#include "plot_program_fixture.h"
#include "ui/menu.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;

constexpr UINT kWindowClose = 57654;
constexpr UINT kFirstWindow = 0xFF00;

// The items of the shown Window menu after its last separator, as the menu shows them when the
// user opens it: the window list.
std::vector<std::string> ListedWindows(CMainFrame& frame) {
  std::vector<std::string> listed;
  wxMenuBar* bar = frame.GetMenu() ? frame.GetMenu()->GetWxMenuBar() : nullptr;
  const int index = bar ? bar->FindMenu("Window") : wxNOT_FOUND;
  if (index == wxNOT_FOUND) return listed;
  wxMenu* menu = bar->GetMenu(static_cast<size_t>(index));
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
  frame.GetWxWindow()->ProcessWindowEvent(open);
  for (size_t i = 0; i < menu->GetMenuItemCount(); ++i) {
    wxMenuItem* item = menu->FindItemByPosition(i);
    if (item->IsSeparator()) {
      listed.clear();
    } else {
      listed.push_back(item->GetItemLabel().utf8_string() + (item->IsCheckable() && item->IsChecked() ? " (checked)" : ""));
    }
  }
  return listed;
}

// A window's title is listed as it reads, "&" and all.
TEST_F(PlotProgramTest, TheWindowMenuShowsATitlesAmpersand) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CMDIChildWnd* plot = MainFrame()->MDIGetActive();
  ASSERT_NE(plot, nullptr);
  plot->SetWindowText("Havlena & Odeh Plot - Base Case");
  wxMenuBar* bar = MainFrame()->GetMenu()->GetWxMenuBar();
  ListedWindows(*MainFrame());
  wxMenu* menu = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Window")));
  const wxMenuItem* listed = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
  EXPECT_EQ(listed->GetItemLabelText().utf8_string(), std::to_string(MainFrame()->GetChildren().size()) + " Havlena & Odeh Plot - Base Case");
}

TEST_F(PlotProgramTest, TheWindowMenuListsTheOpenWindowsAndClosesTheActivePlot) {
  OpenExample("dry_gas_volumetric.vrn");
  CMDIChildWnd* outline = MainFrame()->MDIGetActive();
  ASSERT_NE(outline, nullptr);
  RunItem(15);  // Bg & Z vs. P
  CMDIChildWnd* plot = MainFrame()->MDIGetActive();
  ASSERT_NE(plot, outline);
  const std::vector<std::string> listed = ListedWindows(*MainFrame());
  ASSERT_EQ(listed.size(), MainFrame()->GetChildren().size());
  ASSERT_GE(listed.size(), 2u);
  CString plotTitle;
  plot->GetWindowText(plotTitle);
  bool plotChecked = false;
  // The item's text doubles the title's "&" ("Bg && Z"), which the menu shows as one.
  const std::string listedTitle = wxControl::EscapeMnemonics(wxString::FromUTF8(plotTitle.GetString())).utf8_string();
  for (const std::string& item : listed) {
    if (item.find(listedTitle) != std::string::npos) plotChecked = item.ends_with(" (checked)");
  }
  EXPECT_TRUE(plotChecked) << plotTitle.GetString();
  EXPECT_TRUE(listed[0].starts_with("&1 ")) << listed[0];

  // Choosing the outline's entry brings the outline forward.
  const std::vector<CMDIChildWnd*> children = MainFrame()->GetChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == outline) Command(kFirstWindow + static_cast<UINT>(i));
  }
  EXPECT_EQ(MainFrame()->MDIGetActive(), outline);

  // Window, Close while the plot is active.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == plot) Command(kFirstWindow + static_cast<UINT>(i));
  }
  ASSERT_EQ(MainFrame()->MDIGetActive(), plot);
  vorn::ui::test::CRecordingCmdUI close;
  close.m_nID = kWindowClose;
  close.DoUpdate(MainFrame(), TRUE);
  EXPECT_EQ(close.enabled, TRUE);
  Command(kWindowClose);
  Pump(100);
  EXPECT_TRUE(PlotViews(15).empty());
  EXPECT_EQ(ListedWindows(*MainFrame()).size(), MainFrame()->GetChildren().size());
}

}  // namespace
}  // namespace vorn::shell::test
