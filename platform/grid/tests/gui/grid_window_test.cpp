// The grid window under Xvfb: number, date, check-box, drop-down and push-button columns
// shown through the virtual table, 10,000 rows pasted from the clipboard, and a picture of it.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include "grid/gxwnd.h"
#include "ui/app.h"
#include "ui/msgmap.h"

#if defined(__SANITIZE_ADDRESS__)
// GTK, GLib, fontconfig and the X libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgio-2.0.so\n"
         "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libpango-1.0.so\nleak:libpangocairo-1.0.so\n"
         "leak:libpangoft2-1.0.so\nleak:libcairo.so\nleak:libatk-1.0.so\nleak:libatk-bridge-2.0.so\n"
         "leak:libatspi.so\nleak:libdbus-1.so\nleak:libharfbuzz.so\nleak:libX11.so\nleak:libepoxy.so\n"
         "leak:libgdk_pixbuf-2.0.so\n";
}
#endif

namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(AfxInitUi()) << "no display: run the GUI tests under xvfb-run";
    wxImage::AddHandler(new wxPNGHandler);
  }
  void TearDown() override { AfxTermUi(); }
};
const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

void Pump() {
  for (int i = 0; i < 20; ++i) {
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  }
}

// A shown top-level window for grids to live in, destroyed after them.
struct ShownFrame {
  explicit ShownFrame(wxSize size) : frame(new wxFrame(nullptr, wxID_ANY, "Grid", wxDefaultPosition, size)) {
    frame->Show();
    parent = CWnd::FromWxWindow(frame);
  }
  ~ShownFrame() {
    frame->Destroy();
    Pump();
  }
  wxFrame* frame;
  CWnd* parent = nullptr;
};

struct Clicks : CGXGridWnd {
  ROWCOL pressedRow = 0;
  void OnClickedButtonRowCol(ROWCOL row, ROWCOL) override { pressedRow = row; }
};

// A grid with Edit Copy and Edit Paste commands of its own, counting them.
struct EditCommands : CGXGridWnd {
  int copies = 0;
  int pastes = 0;
  void OnEditCopy() { ++copies; }
  void OnEditPaste() { ++pastes; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditCommands, CGXGridWnd)
  ON_COMMAND(GX_ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(GX_ID_EDIT_PASTE, OnEditPaste)
END_MESSAGE_MAP()

void PressCtrl(wxGrid* view, int key) {
  wxKeyEvent press(wxEVT_KEY_DOWN);
  press.m_keyCode = key;
  press.SetControlDown(true);
  press.SetEventObject(view);
  view->ProcessWindowEvent(press);
}

// Ctrl+C and Ctrl+V are the grid's Edit Copy and Edit Paste commands where it has them (so a
// derived grid's paste does all its paste does), else the kit's own copy and paste.
TEST(GridWindow, CtrlCAndCtrlVAreTheGridsEditCommands) {
  ShownFrame shown(wxSize(320, 200));
  CWnd* parent = shown.parent;
  ASSERT_NE(parent, nullptr);
  {
    EditCommands commanded;
    CGXGridWnd plain;
    ASSERT_TRUE(commanded.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 180), parent, 101));
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(160, 0, 310, 180), parent, 102));
    for (CGXGridWnd* grid : {static_cast<CGXGridWnd*>(&commanded), &plain}) {
      grid->SetColCount(2);
      grid->SetRowCount(2);
      ASSERT_TRUE(grid->GetClipboard().SetText("x\ty\r\n"));
      grid->SetCurrentCell(1, 1);
      PressCtrl(dynamic_cast<wxGrid*>(grid->GetWxWindow()), 'V');
      PressCtrl(dynamic_cast<wxGrid*>(grid->GetWxWindow()), 'C');
    }
    EXPECT_EQ(commanded.pastes, 1);
    EXPECT_EQ(commanded.copies, 1);
    EXPECT_EQ(commanded.GetValueRowCol(1, 2), "");
    EXPECT_EQ(plain.GetValueRowCol(1, 2), "y");
    EXPECT_TRUE(plain.GetModifiedFlag());
    CString copied;
    ASSERT_TRUE(plain.GetClipboard().GetText(copied));
    EXPECT_EQ(copied, "x\r\n");
  }
}

TEST(GridWindow, ShowsTypedColumnsAndTakesTenThousandPastedRows) {
  ShownFrame shown(wxSize(640, 400));
  CWnd* parent = shown.parent;
  ASSERT_NE(parent, nullptr);
  {
    Clicks grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 620, 360), parent, 100));
    auto* view = dynamic_cast<wxGrid*>(grid.GetWxWindow());
    ASSERT_NE(view, nullptr);
    grid.SetColCount(5);
    grid.GetParam()->SetLockReadOnly(FALSE);
    const char* titles[] = {"Pressure", "Date", "Use", "Fluid", "Edit"};
    for (ROWCOL c = 1; c <= 5; ++c) grid.SetValueRange(CGXRange(0, c), titles[c - 1]);
    grid.GetParam()->SetLockReadOnly(TRUE);
    grid.SetStyleRange(CGXRange().SetCols(1, 2), CGXStyle().SetHorizontalAlignment(GX_HALIGN_RIGHT));
    grid.SetStyleRange(CGXRange().SetCols(3), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX3D).SetHorizontalAlignment(GX_HALIGN_CENTER));
    grid.SetStyleRange(CGXRange().SetCols(4), CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList("Oil\nGas\nWater"));
    grid.SetStyleRange(CGXRange().SetCols(5), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN).SetInterior(RGB(192, 192, 192)));

    std::string text;
    for (int r = 1; r <= 10000; ++r)
      text += std::to_string(1000 + r) + "\t01/" + std::to_string(1 + r % 28) + "/2020\t" + (r % 2 ? "1" : "0") + "\t" +
              std::to_string(r % 3) + "\tRun\r\n";
    ASSERT_TRUE(grid.GetClipboard().SetText(CString(text)));
    grid.SetCurrentCell(1, 1);
    ASSERT_TRUE(grid.Paste());
    Pump();
    EXPECT_EQ(grid.GetRowCount(), 10000u);
    EXPECT_EQ(view->GetNumberRows(), 10000);
    EXPECT_EQ(view->GetNumberCols(), 5);
    EXPECT_EQ(view->GetColLabelValue(1), "Date");
    EXPECT_EQ(view->GetCellValue(9999, 0), "11000");
    EXPECT_EQ(view->GetCellValue(1, 3), "Water");  // the index 2 shown as its choice
    view->SetCellValue(1, 3, "Oil");
    EXPECT_EQ(grid.GetValueRowCol(2, 4), "0");
    EXPECT_EQ(grid.GetValueRowCol(10000, 1), "11000");

    // A click on a button cell presses it, on a check box toggles it; neither opens an editor.
    grid.OnLButtonClickedRowCol(3, 5);
    EXPECT_EQ(grid.pressedRow, 3u);
    grid.OnLButtonClickedRowCol(2, 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), "1");
    EXPECT_FALSE(view->IsCellEditControlShown());
    grid.SetCurrentCell(4, 1);
    EXPECT_EQ(view->GetGridCursorRow(), 3);

    grid.RemoveRows(1, 5000);
    Pump();
    EXPECT_EQ(view->GetNumberRows(), 5000);

#ifdef VORN_UI_ARTIFACTS
    std::filesystem::create_directories(VORN_UI_ARTIFACTS);
    // The grid draws itself into a picture (GTK 3 cannot read the screen back).
    wxBitmap picture(620, 360);
    {
      wxMemoryDC memory(picture);
      memory.SetBackground(*wxWHITE_BRUSH);
      memory.Clear();
      view->Render(memory, wxPoint(0, 0), wxSize(620, 360), wxGridCellCoords(0, 0), wxGridCellCoords(14, 4),
                   wxGRID_DRAW_DEFAULT);
    }
    EXPECT_TRUE(picture.SaveFile(std::string(VORN_UI_ARTIFACTS) + "/grid_window.png", wxBITMAP_TYPE_PNG));
#endif
  }
}

}  // namespace
