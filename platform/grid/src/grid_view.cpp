#include "grid_view.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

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
  wxString GetRowLabelValue(int row) override { return ToWx(m_core.GetValueRowCol(ROWCOL(row + 1), 0)); }
  wxString GetColLabelValue(int col) override { return ToWx(m_core.GetValueRowCol(0, ROWCOL(col + 1))); }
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
  m_grid->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    if (e.ControlDown() && e.GetKeyCode() == 'C') {
      m_core.Copy();
      return;
    }
    if (e.ControlDown() && e.GetKeyCode() == 'V') {
      m_core.Paste();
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
  m_grid->EndBatch();
  m_grid->ForceRefresh();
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

void GridView::CloseEditor() {
  if (m_grid && m_grid->IsCellEditControlShown()) {
    m_syncing = true;
    m_grid->DisableCellEditControl();
    m_syncing = false;
  }
}

}  // namespace vorn::grid
