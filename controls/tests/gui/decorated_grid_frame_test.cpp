// The decorated grid in a dialog: its frame a child window of the dialog, the row bar across
// the top at the bar's own height, the grid filling the rest beside the frame's scroll bars,
// and those bars scrolling the grid in place of its own. Also the XY list grid's title row
// fitted to a long title.
#include <gtest/gtest.h>

#include <string>

#include <wx/grid.h>
#include <wx/scrolbar.h>
#include <wx/toolbar.h>

#include "controls/decorated_grid.h"
#include "controls/xy_list_grid.h"
#include "core/messages.h"
#include "typed_control_test_support.h"
#include "ui/dialog.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

constexpr int IDD_DECORATED_DIALOG = 404;
constexpr int IDC_HISTORY = 1020;
constexpr int kScrollBarSize = 17;

// A window's rectangle in the client coordinates of `frame`.
CRect InFrame(const CWnd& window, const CWnd& frame) {
  CRect rect;
  window.GetWindowRect(&rect);
  frame.ScreenToClient(&rect);
  return rect;
}

enum class Made { FromTemplate, InCode };

std::string NameOf(const ::testing::TestParamInfo<Made>& info) {
  return info.param == Made::FromTemplate ? "FromTemplate" : "InCode";
}

class DecoratedGridFrameTest : public ::testing::TestWithParam<Made> {
 protected:
  // Makes the grid in the open dialog, in place of the template's placeholder or in code,
  // with two number columns and `rows` rows.
  void Make(int rows) {
    if (GetParam() == Made::FromTemplate) {
      ASSERT_TRUE(grid.SubclassDecoratedDlgItem(IDC_HISTORY, &dialog));
    } else {
      CWnd* placeholder = dialog.GetDlgItem(IDC_HISTORY);
      ASSERT_NE(placeholder, nullptr);
      placeholder->ShowWindow(SW_HIDE);
      ASSERT_TRUE(grid.CreateDecorated(WS_CHILD | WS_VISIBLE, CRect(8, 8, 428, 268), &dialog));
    }
    grid.AddColumn(new CZGDblColAttrib(&grid, -1), "Time");
    grid.AddColumn(new CZGDblColAttrib(&grid, -1), "Pressure");
    grid.SetRowCount(ROWCOL(rows));
    for (int r = 1; r <= rows; ++r) grid.SetValueRange(CGXRange(ROWCOL(r), 1), CString(std::to_string(r * 10)));
  }

  wxGrid* own() { return dynamic_cast<wxGrid*>(grid.GetWxWindow()); }

  wxScrollBar* Bar(int which) {
    CScrollBar* bar = grid.GetScrollBarCtrl(which);
    return bar ? dynamic_cast<wxScrollBar*>(bar->GetWxWindow()) : nullptr;
  }

  // What a click or drag on the bar does: the toolkit moves the thumb, then reports.
  static void Use(wxScrollBar* bar, wxEventType type, int thumb) {
    bar->SetThumbPosition(thumb);
    wxScrollEvent event(type, bar->GetId(), thumb, bar->IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CDialog dialog{IDD_DECORATED_DIALOG};
  CZebDecoratedGrid grid;
};

TEST_P(DecoratedGridFrameTest, TheFrameIsAChildOfTheDialogWithTheRowBarAboveTheGrid) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) { Make(3); });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    const CDecoratingFrame& frame = grid.GetFrame();
    ASSERT_NE(frame.GetSafeHwnd(), nullptr);
    ASSERT_NE(frame.GetParent(), nullptr);
    EXPECT_EQ(frame.GetParent()->GetSafeHwnd(), dialog.GetSafeHwnd());
    EXPECT_TRUE(frame.GetStyle() & WS_CHILD);
    EXPECT_FALSE(frame.GetWxWindow()->IsTopLevel());
    EXPECT_TRUE(frame.IsWindowVisible());
    CRect client;
    frame.GetClientRect(&client);
    ASSERT_GT(client.Height(), 100);

    const CToolBar& bar = frame.GetHorizontalToolBar();
    ASSERT_NE(bar.GetToolBarCtrl(), nullptr);
    EXPECT_TRUE(bar.IsWindowVisible());
    const int barHeight = bar.GetToolBarCtrl()->GetBestSize().y;
    // The toolkit's buttons are taller than a scroll bar: the bar keeps its own height.
    EXPECT_GT(barHeight, kScrollBarSize);
    EXPECT_EQ(InFrame(bar, frame), CRect(0, 0, client.Width(), barHeight));
    EXPECT_EQ(InFrame(grid, frame),
              CRect(0, barHeight, client.Width() - kScrollBarSize, client.Height() - kScrollBarSize));
    // One set of scroll bars: the frame's.
    auto* own = dynamic_cast<wxGrid*>(grid.GetWxWindow());
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsScrollbarShown(wxVERTICAL));
    EXPECT_FALSE(own->IsScrollbarShown(wxHORIZONTAL));
    ASSERT_NE(grid.GetScrollBarCtrl(SB_VERT), nullptr);
    EXPECT_EQ(InFrame(*grid.GetScrollBarCtrl(SB_VERT), frame),
              CRect(client.Width() - kScrollBarSize, barHeight, client.Width(), client.Height() - kScrollBarSize));
    SaveScreenshot(dialog.GetWxWindow(), GetParam() == Made::FromTemplate ? "decorated_grid_template"
                                                                          : "decorated_grid_in_code");
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(RunModal(driver, dialog), IDOK);
}

TEST_P(DecoratedGridFrameTest, TheFrameScrollBarsMoveTheFirstVisibleRowAndFollowTheGrid) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) { Make(200); });
  driver.Settle(10);
  int page = 0;
  driver.Then([&](wxDialog&) {
    wxScrollBar* bar = Bar(SB_VERT);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(grid.GetTopRow(), 1u);
    page = bar->GetThumbSize();
    // A line is a row: the bar's range is the rows, its thumb the rows the grid shows.
    EXPECT_EQ(bar->GetRange(), 200);
    EXPECT_GT(page, 1);
    EXPECT_LT(page, 200);

    const struct {
      wxEventType type;
      int thumb;
      ROWCOL topRow;
    } steps[] = {
        {wxEVT_SCROLL_LINEDOWN, 1, 2},
        {wxEVT_SCROLL_PAGEDOWN, 1 + page, ROWCOL(2 + page)},
        {wxEVT_SCROLL_THUMBTRACK, 50, 51},
        {wxEVT_SCROLL_THUMBRELEASE, 120, 121},
        {wxEVT_SCROLL_LINEUP, 119, 120},
        {wxEVT_SCROLL_BOTTOM, 200 - page, ROWCOL(201 - page)},
        {wxEVT_SCROLL_TOP, 0, 1},
    };
    for (const auto& step : steps) {
      Use(bar, step.type, step.thumb);
      EXPECT_EQ(grid.GetTopRow(), step.topRow) << step.thumb;
      EXPECT_EQ(bar->GetThumbPosition(), int(step.topRow) - 1) << step.thumb;
    }
    // The wheel scrolls the grid as the toolkit does (once, three rows a notch); the bar follows.
    auto* own = dynamic_cast<wxGrid*>(grid.GetWxWindow());
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    wheel.SetEventObject(own->GetGridWindow());
    own->GetGridWindow()->ProcessWindowEvent(wheel);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(grid.GetTopRow(), 4u);
    EXPECT_EQ(Bar(SB_VERT)->GetThumbPosition(), 3);
    // The grid scrolls to a current cell out of view; the bar follows.
    grid.SetCurrentCell(180, 1);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    wxScrollBar* bar = Bar(SB_VERT);
    const ROWCOL top = grid.GetTopRow();
    EXPECT_GT(top, 1u);
    EXPECT_LE(top, 180u);
    EXPECT_GT(top + ROWCOL(page), 180u);
    EXPECT_EQ(bar->GetThumbPosition(), int(top) - 1);

    // Columns wider than the grid: the horizontal bar scrolls them.
    grid.SetColWidth(1, 2, 400);
    grid.UpdateScrollBars();
    wxScrollBar* across = Bar(SB_HORZ);
    ASSERT_NE(across, nullptr);
    ASSERT_GT(across->GetRange(), across->GetThumbSize());
    EXPECT_EQ(grid.GetLeftCol(), 1u);
    int unit = 0, rowUnit = 0;
    own()->GetScrollPixelsPerUnit(&unit, &rowUnit);
    ASSERT_GT(unit, 0);
    const int pastFirst = 400 / unit + 1;
    Use(across, wxEVT_SCROLL_THUMBTRACK, pastFirst);
    EXPECT_EQ(grid.GetLeftCol(), 2u);
    EXPECT_EQ(across->GetThumbPosition(), pastFirst);
    EXPECT_EQ(grid.GetTopRow(), top);
    SaveScreenshot(dialog.GetWxWindow(), GetParam() == Made::FromTemplate ? "decorated_grid_scrolled_template"
                                                                          : "decorated_grid_scrolled_in_code");
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(RunModal(driver, dialog), IDOK);
}

// A press on a cell, a drag with the button held to a cell below and the release, as the
// toolkit reports them to the cells' window.
void DragDown(wxGrid* grid, int fromRow, int toRow) {
  wxWindow* cells = grid->GetGridWindow();
  const wxRect from = grid->CellToRect(fromRow, 0), to = grid->CellToRect(toRow, 0);
  const wxPoint start = grid->CalcScrolledPosition(from.GetPosition()) + wxPoint(5, 5);
  const wxPoint end = grid->CalcScrolledPosition(to.GetPosition()) + wxPoint(5, 5);
  auto send = [cells](wxEventType type, wxPoint at, bool down) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(down);
    event.SetEventObject(cells);
    cells->ProcessWindowEvent(event);
  };
  send(wxEVT_LEFT_DOWN, start, true);
  for (int step = 1; step <= 4; ++step) send(wxEVT_MOTION, start + (end - start) * step / 4, true);
  send(wxEVT_LEFT_UP, end, false);
}

TEST_P(DecoratedGridFrameTest, DraggingSelectsABlockOnlyWhileTheSelectionFlagsAllowIt) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) { Make(8); });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    DragDown(own(), 1, 4);
    CRowColArray rows;
    grid.GetSelectedRows(rows, FALSE, FALSE);
    EXPECT_EQ(rows, (CRowColArray{2, 3, 4, 5}));

    grid.ClearSelection();
    own()->ClearSelection();
    grid.GetParam()->SetSelectionFlags(0);
    DragDown(own(), 1, 4);
    rows.clear();
    grid.GetSelectedRows(rows, FALSE, FALSE);
    EXPECT_LE(rows.size(), 1u);
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(RunModal(driver, dialog), IDOK);
}

INSTANTIATE_TEST_SUITE_P(BothWays, DecoratedGridFrameTest, ::testing::Values(Made::FromTemplate, Made::InCode), NameOf);

constexpr int IDD_GRID_DIALOG = 403;
constexpr int IDC_XY = 1011;

TEST(XYListGridTitlesTest, ALongTitleWrapsWithinItsColumnAndTheTitleRowGrowsToShowIt) {
  CZebGrid::RegisterClass();
  CXYListGrid::RegisterClass();
  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CDialog dialog{IDD_GRID_DIALOG};
  CXYList list(1, FALSE);
  list.SetXName("Days");
  list.SetYName("Cumulative oil production since the start of the field", 0);
  list.Modify(1.0, 100.0, 0, 0);
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    auto* xy = dynamic_cast<CXYListGrid*>(dialog.GetDlgItem(IDC_XY));
    ASSERT_NE(xy, nullptr);
    xy->Initialize(&list);
    auto* window = dynamic_cast<wxGrid*>(xy->GetWxWindow());
    ASSERT_NE(window, nullptr);
    const wxString shortTitle = window->GetColLabelValue(0);
    const wxString longTitle = window->GetColLabelValue(1);
    EXPECT_EQ(shortTitle, "Days");
    const wxArrayString lines = wxSplit(longTitle, '\n', '\0');
    ASSERT_GT(lines.size(), 1u);
    int lineWidth = 0, lineHeight = 0;
    const wxFont font = window->GetLabelFont();
    for (const wxString& line : lines) {
      window->GetTextExtent(line, &lineWidth, &lineHeight, nullptr, nullptr, &font);
      // A line holds more than one word only when they fit the column.
      if (line.Find(' ') != wxNOT_FOUND) {
        EXPECT_LE(lineWidth, window->GetColSize(1)) << line;
      }
    }
    EXPECT_GE(window->GetColLabelSize(), int(lines.size()) * lineHeight);
    EXPECT_EQ(wxJoin(lines, ' ', '\0'), "Cumulative oil production since the start of the field");
  });
  driver.Settle(5);
  driver.Then([&](wxDialog& shown) { SaveScreenshot(&shown, "xy_list_long_title"); });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(RunModal(driver, dialog), IDOK);
}

}  // namespace
}  // namespace kaldor::test
