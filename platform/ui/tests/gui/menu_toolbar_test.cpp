// Menus and tool bars from a template: items by command or position, check and enable states,
// command updates through a frame's route, tool-bar commands reaching the frame.
#include <gtest/gtest.h>

#include <wx/toolbar.h>

#include "ui/docview.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr UINT IDR_PLOT = 200;
constexpr UINT ID_ZOOM_IN = 32771;
constexpr UINT ID_ZOOM_OUT = 32772;
constexpr UINT ID_SHOW_LEGEND = 32773;
constexpr UINT ID_ADDED = 32790;

class CPlotFrame : public CFrameWnd {
 public:
  int zoomIns = 0;
  BOOL legendShown = TRUE;

 protected:
  void OnZoomIn() { ++zoomIns; }
  void OnShowLegend() { legendShown = !legendShown; }
  void OnUpdateShowLegend(CCmdUI* ui) { ui->SetCheck(legendShown); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlotFrame, CFrameWnd)
  ON_COMMAND(ID_ZOOM_IN, OnZoomIn)
  ON_COMMAND(ID_SHOW_LEGEND, OnShowLegend)
  ON_UPDATE_COMMAND_UI(ID_SHOW_LEGEND, OnUpdateShowLegend)
END_MESSAGE_MAP()

TEST(MenuTest, ATemplateMenuHasItsItemsAndStates) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_PLOT));
  EXPECT_EQ(menu.GetMenuItemCount(), 1);
  CString text;
  menu.GetMenuString(0, text, MF_BYPOSITION);
  EXPECT_EQ(text, "&Plot");
  CMenu* plot = menu.GetSubMenu(0);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetMenuItemCount(), 4);
  EXPECT_EQ(plot->GetMenuItemID(0), ID_ZOOM_IN);
  EXPECT_EQ(plot->GetMenuItemID(2), 0u);
  EXPECT_EQ(plot->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  // Items are found by command from the menu bar too.
  menu.GetMenuString(ID_ZOOM_OUT, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "Zoom &Out");

  EXPECT_EQ(menu.CheckMenuItem(ID_SHOW_LEGEND, MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(plot->GetMenuState(ID_SHOW_LEGEND, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(menu.EnableMenuItem(ID_ZOOM_OUT, MF_GRAYED), MF_ENABLED);
  EXPECT_TRUE(plot->GetMenuState(ID_ZOOM_OUT, MF_BYCOMMAND) & MF_GRAYED);
  // A plain item that gets a check mark can carry one.
  plot->CheckMenuItem(0, MF_BYPOSITION | MF_CHECKED);
  EXPECT_EQ(plot->GetMenuState(ID_ZOOM_IN, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(plot->GetMenuItemID(0), ID_ZOOM_IN);
  EXPECT_EQ(menu.GetMenuState(9999, MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST(MenuTest, PopupMenusAreBuiltInCodeAndUpdatedThroughTheFramesRoute) {
  auto* frame = new CPlotFrame;
  ASSERT_TRUE(frame->Create(nullptr, "Plot"));
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, ID_ZOOM_IN, "Zoom &In");
  popup.AppendMenu(MF_STRING | MF_GRAYED, ID_ADDED, "&Nothing");
  popup.AppendMenu(MF_SEPARATOR);
  CMenu sub;
  sub.CreatePopupMenu();
  sub.AppendMenu(MF_STRING, ID_SHOW_LEGEND, "&Legend");
  popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&More");
  EXPECT_EQ(popup.GetMenuItemCount(), 4);
  EXPECT_EQ(popup.GetMenuItemID(3), static_cast<UINT>(-1));
  EXPECT_TRUE(popup.GetMenuState(ID_ADDED, MF_BYCOMMAND) & MF_GRAYED);
  popup.InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_ZOOM_OUT, "Zoom &Out");
  EXPECT_EQ(popup.GetMenuItemID(0), ID_ZOOM_OUT);

  AfxUpdateMenuCommands(&popup, frame, frame->m_bAutoMenuEnable);
  EXPECT_FALSE(popup.GetMenuState(ID_ZOOM_IN, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(popup.GetMenuState(ID_ZOOM_OUT, MF_BYCOMMAND) & MF_GRAYED);
  CMenu* more = popup.GetSubMenu(4);
  ASSERT_NE(more, nullptr);
  AfxUpdateMenuCommands(more, frame, frame->m_bAutoMenuEnable);
  EXPECT_EQ(more->GetMenuState(ID_SHOW_LEGEND, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_TRUE(popup.DeleteMenu(ID_ADDED, MF_BYCOMMAND));
  EXPECT_EQ(popup.GetMenuItemCount(), 4);
  frame->DestroyWindow();
  Pump();
}

TEST(ToolBarTest, ButtonsComeFromTheTemplateAndTheirCommandsReachTheFrame) {
  auto* frame = new CPlotFrame;
  ASSERT_TRUE(frame->Create(nullptr, "Plot"));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(frame));
  ASSERT_TRUE(bar.LoadToolBar(IDR_PLOT));
  EXPECT_EQ(bar.GetCount(), 2);
  EXPECT_EQ(bar.GetItemID(0), ID_ZOOM_IN);
  EXPECT_EQ(bar.CommandToIndex(ID_ZOOM_OUT), 1);
  EXPECT_EQ(bar.GetParent(), frame);
  frame->ShowWindow(SW_SHOW);
  Pump(200);
  // When idle the frame's route updates the buttons: nobody handles Zoom Out.
  EXPECT_FALSE(bar.GetButtonStyle(0) & TBBS_DISABLED);
  EXPECT_TRUE(bar.GetButtonStyle(1) & TBBS_DISABLED);

  wxToolBar* tools = bar.GetToolBarCtrl();
  wxCommandEvent click(wxEVT_TOOL, static_cast<int>(ID_ZOOM_IN));
  click.SetEventObject(tools);
  tools->ProcessWindowEvent(click);
  EXPECT_EQ(frame->zoomIns, 1);
  bar.DestroyWindow();
  frame->DestroyWindow();
  Pump();
}

}  // namespace
}  // namespace vorn::ui::test
