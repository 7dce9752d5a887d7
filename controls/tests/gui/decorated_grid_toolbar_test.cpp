// The decorated grid's row bar from the library's own resources: its three buttons, their
// prompts, and what each does to the grid when pressed.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/toolbar.h>

#include "controls/decorated_grid.h"
#include "core/messages.h"
#include "core/resources.h"

namespace kaldor::test {
namespace {

constexpr UINT IDR_ROW_BAR = 131;

class DecoratedGridToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "Decorated", wxDefaultPosition, wxSize(480, 320));
    frame->Show();
    CWnd* parent = CWnd::FromWxWindow(frame);
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(grid.CreateDecorated(WS_CHILD | WS_VISIBLE, CRect(0, 0, 460, 300), parent));
    grid.AddColumn(new CZGDblColAttrib(&grid, -1), "Rate");
    grid.SetRowCount(3);
    // The toolkit shows the windows once it has handled their events.
    for (int i = 0; i < 10; ++i) {
      while (wxTheApp->Pending()) wxTheApp->Dispatch();
      wxTheApp->ProcessIdle();
      wxMilliSleep(10);
    }
  }
  void TearDown() override {
    if (grid.GetSafeHwnd()) grid.DestroyWindow();
    if (grid.GetFrame().GetSafeHwnd()) grid.GetFrame().DestroyWindow();
    frame->Destroy();
  }

  // Presses the bar's button for `command` as the user's click does.
  void Press(UINT command) {
    const CToolBar& bar = grid.GetFrame().GetHorizontalToolBar();
    wxToolBar* control = bar.GetToolBarCtrl();
    ASSERT_NE(control, nullptr);
    for (int i = 0; i < bar.GetCount(); ++i) {
      if (bar.GetItemID(i) != command) continue;
      wxCommandEvent click(wxEVT_TOOL, control->GetToolByPos(i)->GetId());
      click.SetEventObject(control);
      control->ProcessWindowEvent(click);
      return;
    }
    FAIL() << "no button for command " << command;
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  wxFrame* frame = nullptr;
  CZebDecoratedGrid grid;
};

TEST_F(DecoratedGridToolBarTest, TheRowBarHasAppendInsertAndDeleteInThatOrder) {
  EXPECT_TRUE(grid.SetHorizontalToolBar(IDR_ROW_BAR));
  const CToolBar& bar = grid.GetFrame().GetHorizontalToolBar();
  ASSERT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetItemID(0), ID_ZEBGRID_APPENDROW);
  EXPECT_EQ(bar.GetItemID(1), ID_ZEBGRID_INSERTROW);
  EXPECT_EQ(bar.GetItemID(2), ID_ZEBGRID_DELETEROW);
}

TEST_F(DecoratedGridToolBarTest, TheCommandsHaveTheirPrompts) {
  const struct {
    UINT id;
    const char* prompt;
  } prompts[] = {
      {ID_ZEBGRID_INSERTROW, "Insert a row into the table\nInsert Row"},
      {ID_ZEBGRID_APPENDROW, "Append a row to the table\nAppend Row"},
      {ID_ZEBGRID_DELETEROW, "Delete a row from the table\nDelete Row"},
  };
  for (const auto& p : prompts) {
    CString text;
    EXPECT_TRUE(LoadResourceString(p.id, text)) << p.id;
    EXPECT_EQ(text, p.prompt);
  }
}

TEST_F(DecoratedGridToolBarTest, AppendAddsARowAndGoesToIt) {
  Press(ID_ZEBGRID_APPENDROW);
  EXPECT_EQ(grid.GetRowCount(), 4u);
  ROWCOL row = 0, column = 0;
  ASSERT_TRUE(grid.GetCurrentCell(row, column));
  EXPECT_EQ(row, 4u);
  EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(DecoratedGridToolBarTest, InsertPutsARowAboveTheSelectedOne) {
  grid.SetValueRange(CGXRange(2, 1), "12.5");
  grid.SelectRange(CGXRange().SetRows(2));
  Press(ID_ZEBGRID_INSERTROW);
  EXPECT_EQ(grid.GetRowCount(), 4u);
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "");
  EXPECT_EQ(grid.GetValueRowCol(3, 1), "12.5");
}

TEST_F(DecoratedGridToolBarTest, DeleteRemovesTheSelectedRowsOnly) {
  grid.SetValueRange(CGXRange(3, 1), "7");
  grid.SelectRange(CGXRange().SetRows(2));
  Press(ID_ZEBGRID_DELETEROW);
  EXPECT_EQ(grid.GetRowCount(), 2u);
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "7");

  grid.ClearSelection();
  grid.SetCurrentCell(1, 1);
  Press(ID_ZEBGRID_DELETEROW);
  EXPECT_EQ(grid.GetRowCount(), 2u);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].text, "To delete a row, the entire row must be selected.");
}

}  // namespace
}  // namespace kaldor::test
