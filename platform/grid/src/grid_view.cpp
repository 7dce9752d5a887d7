#include "grid_view.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/scrolbar.h>

#include "grid/gxwnd.h"
#include "ui/controls.h"
#include "ui/winuser.h"
#include "ui/wnd.h"

namespace vorn::grid {
namespace {

wxColour ToWx(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
wxString ToWx(const CString& s) { return wxString::FromUTF8(s.GetString()); }
CString FromWx(const wxString& s) { return CString(std::string(s.utf8_str())); }

int WxAlign(int alignment) {
  switch (alignment) {
    case GX_HALIGN_CENTER: return wxALIGN_CENTRE;
    case GX_HALIGN_RIGHT: return wxALIGN_RIGHT;
    default: return wxALIGN_LEFT;
  }
}

wxArrayString Choices(const CGXStyle& style) { return wxSplit(ToWx(style.GetChoiceList()), '\n', '\0'); }

// wx calls this for each cell it draws, so the attributes cost the visible cells only.
wxGridCellAttr* AttrOfStyle(const CGXStyle& style) {
  auto* attr = new wxGridCellAttr;
  attr->SetReadOnly(style.GetReadOnly() || !style.GetEnabled() || style.GetControl() == GX_IDS_CTRL_PUSHBTN ||
                    style.GetControl() == GX_IDS_CTRL_CHECKBOX3D);
  attr->SetAlignment(WxAlign(style.GetHorizontalAlignment()), wxALIGN_CENTRE);
  attr->SetTextColour(ToWx(style.GetTextColor()));
  attr->SetBackgroundColour(ToWx(style.GetInterior()));
  if (style.GetBold()) {
    wxFont font = *wxNORMAL_FONT;
    font.MakeBold();
    attr->SetFont(font);
  }
  if (style.GetControl() == GX_IDS_CTRL_CBS_DROPDOWNLIST) attr->SetEditor(new wxGridCellChoiceEditor(Choices(style)));
  return attr;
}

}  // namespace

class GridView::Table : public wxGridTableBase {
 public:
  explicit Table(CGXGridCore& core) : m_core(core) {}
  // The core goes before the window: from then on the table is empty.
  void Detach() { m_detached = true; }
  int GetNumberRows() override { return m_detached ? 0 : static_cast<int>(m_core.GetRowCount()); }
  int GetNumberCols() override { return m_detached ? 0 : static_cast<int>(m_core.GetColCount()); }
  wxString GetValue(int row, int col) override {
    const CGXStyle style = m_core.ComposeStyle(ROWCOL(row + 1), ROWCOL(col + 1));
    const CString& value = m_core.GetData().GetValue(ROWCOL(row + 1), ROWCOL(col + 1));
    if (style.GetControl() == GX_IDS_CTRL_CHECKBOX3D) {
      const CString on = style.GetIncludeUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED)
                             ? style.GetUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED) : CString("1");
      return value == on ? wxString(L"\u2611") : wxString(L"\u2610");
    }
    if (style.GetControl() == GX_IDS_CTRL_PUSHBTN) return value.IsEmpty() ? wxString("...") : ToWx(value);
    if (style.GetControl() == GX_IDS_CTRL_CBS_DROPDOWNLIST) {
      // The cell holds the choice's index; the user sees and picks its text.
      const wxArrayString choices = Choices(style);
      long index = -1;
      if (ToWx(value).ToLong(&index) && index >= 0 && index < long(choices.size())) return choices[size_t(index)];
      return wxString();
    }
    return ToWx(value);
  }
  void SetValue(int row, int col, const wxString& value) override {
    const CGXStyle style = m_core.ComposeStyle(ROWCOL(row + 1), ROWCOL(col + 1));
    CString text = FromWx(value);
    if (style.GetControl() == GX_IDS_CTRL_CBS_DROPDOWNLIST) {
      const int index = Choices(style).Index(value);
      text = index == wxNOT_FOUND ? CString() : CString(std::to_string(index));
    }
    m_core.StoreEditedText(ROWCOL(row + 1), ROWCOL(col + 1), text);
  }
  wxString GetRowLabelValue(int row) override { return ToWx(m_core.GetRowHeaderText(ROWCOL(row + 1))); }
  // Titles show wrapped to their column, as the title row's fitting measured them.
  wxString GetColLabelValue(int col) override {
    const std::vector<CString> lines = m_core.GetCellLines(0, ROWCOL(col + 1));
    wxString text;
    for (size_t i = 0; i < lines.size(); ++i) text << (i ? "\n" : "") << ToWx(lines[i]);
    return text;
  }
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override {
    if (row < 0 || col < 0) return nullptr;
    return AttrOfStyle(m_core.ComposeStyle(ROWCOL(row + 1), ROWCOL(col + 1)));
  }
  bool CanHaveAttributes() override { return true; }

 private:
  CGXGridCore& m_core;
  bool m_detached = false;
};

class GridView::WxClipboard : public IGXClipboard {
 public:
  BOOL SetText(const CString& text) override {
    wxClipboardLocker lock;
    if (!lock) return FALSE;
    return wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
  }
  BOOL GetText(CString& text) override {
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return FALSE;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return FALSE;
    text = FromWx(data.GetText());
    return TRUE;
  }
  BOOL HasText() override {
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
  }
};

wxWindow* GridView::CreateWindow(wxWindow* parent, int id, const CSize& size) {
  auto* grid = new wxGrid(parent, id, wxDefaultPosition, wxSize(size.cx, size.cy));
  grid->DisableDragRowMove();
  grid->DisableDragColMove();
  return grid;
}

GridView::GridView(CGXGridCore& core, CWnd& wnd)
    : m_core(core), m_wnd(wnd), m_clipboard(std::make_unique<WxClipboard>()) {
  m_grid = dynamic_cast<wxGrid*>(wnd.GetWxWindow());
  if (!m_grid) return;
  // A scrolling line is a data row, so a scroll position is the first row shown.
  m_grid->SetScrollLineY(m_grid->GetDefaultRowSize());
  m_table = new Table(core);
  m_grid->AssignTable(m_table, wxGrid::wxGridSelectCells);
  Bind();
}

GridView::~GridView() {
  if (!m_grid) return;
  m_table->Detach();
  m_grid->SetEvtHandlerEnabled(false);
  wxGridTableMessage rows(m_table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, m_grid->GetNumberRows());
  m_grid->ProcessTableMessage(rows);
  wxGridTableMessage cols(m_table, wxGRIDTABLE_NOTIFY_COLS_DELETED, 0, m_grid->GetNumberCols());
  m_grid->ProcessTableMessage(cols);
}

IGXClipboard* GridView::Clipboard() { return m_clipboard.get(); }

void GridView::Bind() {
  m_grid->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
    if (e.GetEventObject() == m_grid) m_grid = nullptr;
    e.Skip();
  });
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& e) {
    // The core sets the current cell and presses buttons; a click never opens the editor.
    m_syncing = true;
    m_core.ClearSelection();
    m_core.OnLButtonClickedRowCol(ROWCOL(e.GetRow() + 1), ROWCOL(e.GetCol() + 1));
    m_syncing = false;
    m_grid->ClearSelection();
    m_grid->SetGridCursor(e.GetRow(), e.GetCol());
    m_grid->ForceRefresh();
  });
  // A right click on a cell or a title is one right-button hit, ended at the release.
  auto rightHit = [this](wxGridEvent& e) {
    const CPoint at(e.GetPosition().x, e.GetPosition().y);
    const ROWCOL row = ROWCOL(e.GetRow() + 1), col = ROWCOL(e.GetCol() + 1);
    m_core.SetHitState(GX_HITEND);
    if (!m_core.OnRButtonHitRowCol(row, col, row, col, at, 0, GX_HITEND)) e.Skip();
  };
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, rightHit);
  m_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, rightHit);
  m_grid->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& e) {
    if (!m_syncing) {
      m_syncing = true;
      m_core.SetCurrentCell(ROWCOL(e.GetRow() + 1), ROWCOL(e.GetCol() + 1));
      m_syncing = false;
    }
    e.Skip();
  });
  m_grid->Bind(wxEVT_GRID_RANGE_SELECTED, [this](wxGridRangeSelectEvent& e) {
    if (m_syncing) return;
    CGXRangeList ranges;
    for (const wxGridBlockCoords& block : m_grid->GetSelectedBlocks()) {
      const ROWCOL top = ROWCOL(block.GetTopRow() + 1), bottom = ROWCOL(block.GetBottomRow() + 1);
      const ROWCOL left = ROWCOL(block.GetLeftCol() + 1), right = ROWCOL(block.GetRightCol() + 1);
      const bool allCols = block.GetLeftCol() == 0 && block.GetRightCol() == m_grid->GetNumberCols() - 1;
      const bool allRows = block.GetTopRow() == 0 && block.GetBottomRow() == m_grid->GetNumberRows() - 1;
      if (allCols && allRows) ranges.push_back(CGXRange().SetTable());
      else if (allCols) ranges.push_back(CGXRange().SetRows(top, bottom));
      else if (allRows) ranges.push_back(CGXRange().SetCols(left, right));
      else ranges.push_back(CGXRange(top, left, bottom, right));
    }
    m_syncing = true;
    m_core.ClearSelection();
    for (const CGXRange& range : ranges) m_core.SelectRange(range);
    m_syncing = false;
    e.Skip();
  });
  // However the grid scrolled (wheel, keys, the current cell), the owner's bars follow.
  m_grid->GetGridWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
    SyncScrollBars();
    e.Skip();
  });
  // Moves over the cells are the grid window's mouse moves: its handlers decide whether the
  // toolkit's own handling (extending a selection while the button is held) runs.
  m_grid->GetGridWindow()->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    UINT flags = 0;
    // A release the cells did not see (a window opened by the press took it) ends the hold.
    if (!e.LeftIsDown()) m_buttonHeld = false;
    if (e.LeftIsDown()) flags |= MK_LBUTTON;
    if (e.RightIsDown()) flags |= MK_RBUTTON;
    if (e.ShiftDown()) flags |= MK_SHIFT;
    if (e.ControlDown()) flags |= MK_CONTROL;
    m_dispatchingMove = true;
    m_passMove = false;
    m_wnd.SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(WORD(short(e.GetX())), WORD(short(e.GetY()))));
    m_dispatchingMove = false;
    if (m_passMove) e.Skip();
  });
  // A press on the cells holds the mouse until the release, as the system's capture does; the
  // toolkit itself captures only once a drag has begun.
  m_grid->GetGridWindow()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    m_buttonHeld = true;
    e.Skip();
  });
  m_grid->GetGridWindow()->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    m_buttonHeld = false;
    e.Skip();
  });
  m_grid->GetGridWindow()->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent& e) {
    m_buttonHeld = false;
    e.Skip();
  });
  m_grid->GetGridWindow()->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
    if (!ScrollByWheel(e)) e.Skip();
  });
  m_grid->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    auto* owner = dynamic_cast<CGXGridWnd*>(&m_wnd);
    if (e.ControlDown() && e.GetKeyCode() == 'C') {
      if (owner) owner->CopyFromKeyboard();
      else m_core.Copy();
      return;
    }
    if (e.ControlDown() && e.GetKeyCode() == 'V') {
      if (owner) owner->PasteFromKeyboard();
      else m_core.Paste();
      return;
    }
    e.Skip();
  });
}

void GridView::GridChanged() {
  if (!m_grid || m_syncing) return;
  const int rows = static_cast<int>(m_core.GetRowCount()), cols = static_cast<int>(m_core.GetColCount());
  const int shownRows = m_grid->GetNumberRows(), shownCols = m_grid->GetNumberCols();
  m_grid->BeginBatch();
  if (rows > shownRows) {
    wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - shownRows);
    m_grid->ProcessTableMessage(msg);
  } else if (rows < shownRows) {
    wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, shownRows - rows);
    m_grid->ProcessTableMessage(msg);
  }
  if (cols > shownCols) {
    wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - shownCols);
    m_grid->ProcessTableMessage(msg);
  } else if (cols < shownCols) {
    wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols, shownCols - cols);
    m_grid->ProcessTableMessage(msg);
  }
  m_grid->SetRowLabelSize(m_core.GetColWidth(0));
  for (int c = 0; c < cols; ++c) {
    const int width = m_core.GetColWidth(ROWCOL(c + 1));
    if (width == 0) m_grid->HideCol(c);
    else m_grid->SetColSize(c, width);
  }
  const std::map<ROWCOL, int>& heights = m_core.GetRowHeights();
  if (const int title = m_core.GetRowHeight(0); title > 0) m_grid->SetColLabelSize(title);
  // Rows move when others are inserted or removed: with heights of their own, all are set.
  if (heights.upper_bound(0) != heights.end()) {
    for (int r = 0; r < rows; ++r) {
      const int height = m_core.GetRowHeight(ROWCOL(r + 1));
      m_grid->SetRowSize(r, height > 0 ? height : m_grid->GetDefaultRowSize());
    }
  }
  m_grid->EndBatch();
  m_grid->ForceRefresh();
  SyncScrollBars();
}

CScrollBar* GridView::OwnerBar(int bar) const {
  const auto* owner = dynamic_cast<const CGXGridWnd*>(&m_wnd);
  return owner ? owner->GetScrollBarCtrl(bar) : nullptr;
}

void GridView::SyncScrollBars() {
  if (!m_grid || m_syncingBars) return;
  m_syncingBars = true;
  CScrollBar* bars[2] = {OwnerBar(SB_HORZ), OwnerBar(SB_VERT)};
  const bool hide[2] = {bars[0] != nullptr, bars[1] != nullptr};
  if (hide[0] != m_ownBarsHidden[0] || hide[1] != m_ownBarsHidden[1]) {
    m_ownBarsHidden[0] = hide[0];
    m_ownBarsHidden[1] = hide[1];
    m_grid->ShowScrollbars(hide[0] ? wxSHOW_SB_NEVER : wxSHOW_SB_DEFAULT, hide[1] ? wxSHOW_SB_NEVER : wxSHOW_SB_DEFAULT);
  }
  for (int i = 0; i < 2; ++i) {
    auto* control = bars[i] ? dynamic_cast<wxScrollBar*>(bars[i]->GetWxWindow()) : nullptr;
    if (!control) continue;
    const int orientation = i == 0 ? wxHORIZONTAL : wxVERTICAL;
    const int range = std::max(1, m_grid->GetScrollRange(orientation));
    const int thumb = std::clamp(m_grid->GetScrollThumb(orientation), 1, range);
    const int position = m_grid->GetScrollPos(orientation);
    if (control->GetRange() != range || control->GetThumbSize() != thumb || control->GetThumbPosition() != position)
      control->SetScrollbar(position, thumb, range, thumb);
  }
  m_syncingBars = false;
}

void GridView::Scroll(int bar, UINT code, int thumbPosition) {
  if (!m_grid) return;
  const int orientation = bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
  const int thumb = std::max(1, m_grid->GetScrollThumb(orientation));
  const int now = GetScrollPos(bar);
  switch (code) {
    case SB_LINEUP: return ScrollTo(bar, now - 1);
    case SB_LINEDOWN: return ScrollTo(bar, now + 1);
    case SB_PAGEUP: return ScrollTo(bar, now - thumb);
    case SB_PAGEDOWN: return ScrollTo(bar, now + thumb);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return ScrollTo(bar, thumbPosition);
    case SB_TOP: return ScrollTo(bar, 0);
    case SB_BOTTOM: return ScrollTo(bar, m_grid->GetScrollRange(orientation));
    default: return SyncScrollBars();
  }
}

void GridView::ScrollTo(int bar, int position) {
  if (!m_grid) return;
  const int orientation = bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
  const int last = std::max(0, m_grid->GetScrollRange(orientation) - std::max(1, m_grid->GetScrollThumb(orientation)));
  const int to = std::clamp(position, 0, last);
  if (to != GetScrollPos(bar)) m_grid->Scroll(orientation == wxHORIZONTAL ? to : -1, orientation == wxVERTICAL ? to : -1);
  SyncScrollBars();
}

// With its own bars hidden the toolkit does not scroll by the wheel: the grid does, a line a
// step, as the toolkit would.
bool GridView::ScrollByWheel(const wxMouseEvent& wheel) {
  const int bar = wheel.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? SB_HORZ : SB_VERT;
  if (!OwnerBar(bar) || wheel.GetWheelDelta() == 0) return false;
  m_wheelRotation += wheel.GetWheelRotation();
  const int notches = m_wheelRotation / wheel.GetWheelDelta();
  m_wheelRotation -= notches * wheel.GetWheelDelta();
  const int orientation = bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
  const int step = wheel.IsPageScroll() ? std::max(1, m_grid->GetScrollThumb(orientation)) : wheel.GetLinesPerAction();
  // Turning the wheel away scrolls up; a tilt to the right scrolls right.
  ScrollTo(bar, GetScrollPos(bar) + (bar == SB_VERT ? -notches : notches) * step);
  return true;
}

int GridView::GetScrollPos(int bar) const {
  if (!m_grid) return 0;
  int x = 0, y = 0;
  m_grid->GetViewStart(&x, &y);
  return bar == SB_HORZ ? x : y;
}

ROWCOL GridView::FirstShown(int bar) const {
  const bool rows = bar == SB_VERT;
  if (!m_grid || (rows ? m_grid->GetNumberRows() : m_grid->GetNumberCols()) == 0) return 1;
  int unitX = 0, unitY = 0;
  m_grid->GetScrollPixelsPerUnit(&unitX, &unitY);
  const int at = GetScrollPos(bar) * (rows ? unitY : unitX);
  return ROWCOL(std::max(rows ? m_grid->YToRow(at, true) : m_grid->XToCol(at, true), 0) + 1);
}

ROWCOL GridView::GetTopRow() const { return FirstShown(SB_VERT); }
ROWCOL GridView::GetLeftCol() const { return FirstShown(SB_HORZ); }

BOOL GridView::HasMouseCapture() const {
  if (m_buttonHeld) return TRUE;
  const wxWindow* captured = wxWindow::GetCapture();
  for (const wxWindow* w = captured; w && m_grid; w = w->GetParent())
    if (w == m_grid) return TRUE;
  return FALSE;
}

CSize GridView::MeasureText(const CString& text, BOOL title) {
  if (!m_grid) return IGXGridView::MeasureText(text, title);
  const wxFont font = title ? m_grid->GetLabelFont() : m_grid->GetDefaultCellFont();
  int width = 0, height = 0;
  m_grid->GetTextExtent(ToWx(text.IsEmpty() ? CString("Ag") : text), &width, &height, nullptr, nullptr, &font);
  return CSize(text.IsEmpty() ? 0 : width, height);
}

void GridView::CurrentCellChanged(ROWCOL row, ROWCOL col) {
  if (!m_grid || m_syncing || row == 0 || col == 0) return;
  m_syncing = true;
  m_grid->SetGridCursor(int(row) - 1, int(col) - 1);
  m_grid->MakeCellVisible(int(row) - 1, int(col) - 1);
  m_syncing = false;
}

BOOL GridView::GetEditorText(CString& text) {
  if (!m_grid || !m_grid->IsCellEditControlShown()) return FALSE;
  wxGridCellEditor* editor = m_grid->GetCellEditor(m_grid->GetGridCursorRow(), m_grid->GetGridCursorCol());
  if (!editor) return FALSE;
  text = FromWx(editor->GetValue());
  editor->DecRef();
  return TRUE;
}

BOOL GridView::CancelEditor() {
  if (!m_grid || !m_grid->IsCellEditControlShown()) return FALSE;
  wxGridCellEditor* editor = m_grid->GetCellEditor(m_grid->GetGridCursorRow(), m_grid->GetGridCursorCol());
  if (editor) {
    editor->Reset();
    editor->DecRef();
  }
  m_grid->DisableCellEditControl();
  return TRUE;
}

void GridView::CloseEditor() {
  if (m_grid && m_grid->IsCellEditControlShown()) {
    m_syncing = true;
    m_grid->DisableCellEditControl();
    m_syncing = false;
  }
}

}  // namespace vorn::grid
