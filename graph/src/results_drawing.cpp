// The results box measured, placed and drawn for a device, cell by cell when one text changes.
#include <algorithm>

#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "scaled_font.h"

namespace {

// Printed, the legend drawn after a results box took its texts this much larger.
constexpr double kResultsPrintScale = 3.166666666666667;

DPOINT OwnerFactors(CResultsWndOwner* owner) {
  DPOINT f{1.0, 1.0};
  if (owner) owner->GetFactor(&f);
  return f;
}

bool ValidColumn(int column) { return column >= 0 && column < CResultsWnd::kColumns; }

// The font the box's texts are drawn in; the box is measured in this very font, so that its
// columns are as wide as the drawn texts on every device.
LOGFONT BoxFont(const CResultsWnd& box) { return torvix::HeightTimes(box.m_lfFont, OwnerFactors(box.m_pOwner).y); }

// A column is two average characters wider than its longest text: every text keeps one from
// each edge of its column, so that the last column's texts stay clear of the frame (a glyph's
// ink may pass its advance by a pixel) and a cell redrawn alone lands where the whole box put
// it.
int TextLeft(const CResultsWnd& box, int column, POINT cell, int textWidth) {
  const int room = box.m_sizeChar.cx;
  return box.m_nJustify[column] == 1 ? cell.x + box.m_nColWidth[column] - room - textWidth : cell.x + room;
}

bool FitsColumn(const CResultsWnd& box, int column, int textWidth) {
  return textWidth + 2 * box.m_sizeChar.cx <= box.m_nColWidth[column];
}

}  // namespace

void CResultsWnd::Init(CDC* dc) {
  if (!HasText() || !m_bShow || !m_pOwner) return;
  int width = 0, rows = 0;
  {
    const torvix::ScopedFont font(dc, BoxFont(*this));
    m_sizeChar = CSize(font.CharWidth(), font.LineHeight());
    for (int c = 0; c < kColumns; ++c) {
      if (m_saText[c].GetSize() == 0) continue;
      m_nColWidth[c] = static_cast<short>(GetLongestString(dc, m_saText[c])) + 2 * m_sizeChar.cx;
      width += m_nColWidth[c];
      rows = std::max(rows, m_saText[c].GetSize());
    }
  }
  const int height = (rows + 1) * m_sizeChar.cy;
  m_nTopMargin = static_cast<int>(m_sizeChar.cy / 2.0);
  m_nLeftMargin = m_sizeChar.cx;
  m_ptSize = POINT{width, height};

  RECT d;
  m_pOwner->GetDrawRect(&d);
  const POINT anchor{static_cast<int>((d.right - d.left) * m_dptPercent.x) + d.left,
                     static_cast<int>((d.bottom - d.top) * m_dptPercent.y) + d.top};
  m_rect = m_nPosition == 1 ? CRect(anchor.x, anchor.y, anchor.x + width, anchor.y + height)
                            : CRect(anchor.x - width, anchor.y, anchor.x, anchor.y + height);
}

void CResultsWnd::Update(CDC* dc) {
  Init(dc);
  DrawResultsWnd(dc);
}

void CResultsWnd::SetStrings(CDC* dc, int column, const CRStringArray& texts) {
  vorn::collections::RequireIndex(column, kColumns);
  m_saText[column] = texts;
  for (int i = 0; i < texts.GetSize(); ++i) m_crText[column].Add(0);
  if (dc) Update(dc);
}

void CResultsWnd::SetAndDrawString(CDC* dc, int column, int row, const CString& text) {
  vorn::collections::RequireIndex(column, kColumns);
  vorn::collections::Require(row >= 0);
  m_saText[column].SetAtGrow(row, text);
  DrawTextA(dc, column, row);
}

void CResultsWnd::SetTextColor(int column, int row, COLORREF color) {
  vorn::collections::RequireIndex(column, kColumns);
  vorn::collections::Require(row >= 0);
  m_crText[column].SetAtGrow(row, color);
}

COLORREF CResultsWnd::GetTextColor(int column, int row) const {
  if (!ValidColumn(column) || row < 0 || row >= m_crText[column].GetSize()) return 0;
  return m_crText[column].GetAt(row);
}

void CResultsWnd::CalcFontSize(CDC* dc) {
  m_lfFont.lfHeight = -MulDiv(-m_nPointSize, dc->GetDeviceCaps(LOGPIXELSY), 72);
}

int CResultsWnd::GetLongestString(CDC* dc, const CRStringArray& texts) const {
  int widest = 0;
  for (int i = 0; i < texts.GetSize(); ++i) widest = std::max<int>(widest, dc->GetTextExtent(texts.GetAt(i)).cx);
  return widest;
}

int CResultsWnd::GetColStart(int column) const {
  int x = m_rect.left;
  for (int c = 0; c < std::min(column, static_cast<int>(kColumns)); ++c) x += m_nColWidth[c];
  return x;
}

int CResultsWnd::GetRowStart(int row) const { return m_rect.top + m_nTopMargin + row * m_sizeChar.cy; }

POINT CResultsWnd::CalcTextLoc(int column, int row) const { return POINT{GetColStart(column), GetRowStart(row)}; }

void CResultsWnd::DrawResultsWnd(CDC* dc) {
  if (!HasText() || !m_bShow) return;
  const int saved = dc->SaveDC();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  if (dc->IsPrinting()) {
    g_dPrintScale = kResultsPrintScale;
    dc->SelectClipRgn(nullptr);
  } else {
    g_dPrintScale = 1.0;
  }
  {
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc->SelectObject(&white);
    dc->Rectangle(&m_rect);
    dc->SelectObject(oldBrush);
  }
  {
    const torvix::ScopedFont font(dc, BoxFont(*this));
    for (int c = 0; c < kColumns; ++c) {
      for (int row = 0; row < m_saText[c].GetSize(); ++row) {
        const CString& text = m_saText[c].GetAt(row);
        dc->SetTextColor(GetTextColor(c, row));
        const POINT p = CalcTextLoc(c, row);
        dc->TextOut(TextLeft(*this, c, p, dc->GetTextExtent(text).cx), p.y, text);
      }
    }
  }
  dc->SetBkMode(oldMode);
  dc->RestoreDC(saved);
}

void CResultsWnd::DrawTextA(CDC* dc, int column, int row) {
  if (!HasText() || !m_bShow || !ValidColumn(column) || row < 0 || row >= m_saText[column].GetSize()) return;
  const CString& text = m_saText[column].GetAt(row);
  const POINT p = CalcTextLoc(column, row);
  bool fits = true;
  {
    const torvix::ScopedFont font(dc, BoxFont(*this));
    dc->SetTextColor(GetTextColor(column, row));
    const int textWidth = dc->GetTextExtent(text).cx;
    fits = FitsColumn(*this, column, textWidth);
    // The opaque cell rectangle takes the old text away; the frame's left edge stays.
    const RECT cell{std::max<int>(p.x, m_rect.left + 1), p.y, p.x + m_nColWidth[column] - 1, p.y + m_sizeChar.cy};
    if (fits) dc->ExtTextOut(TextLeft(*this, column, p, textWidth), p.y, ETO_OPAQUE, &cell, text, nullptr);
  }
  // A text that no longer fits its column: size and draw the whole box again.
  if (!fits) Update(dc);
}

BOOL CResultsWnd::HitTest(CDC* dc, POINT point) {
  m_nHitArea = 0;
  m_nHitRow = -1;
  const DPOINT f = OwnerFactors(m_pOwner);
  int line = 0;
  MeasureScaledFont(dc, &m_lfFont, f.y, f.x, &line, nullptr);
  if (!m_rect.PtInRect(point)) return FALSE;
  m_nHitArea = point.y < m_rect.top + static_cast<int>(line / 2.0) ? 1 : 3;
  return TRUE;
}
