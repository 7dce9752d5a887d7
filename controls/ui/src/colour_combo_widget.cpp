#include "controls/colour_combo.h"

#include "gdi/dc.h"

IMPLEMENT_DYNAMIC(CColorComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CCurveTypeComboBox, CComboBox)

namespace {

// The background of an item: the highlight when it is selected.
COLORREF ItemBackground(UINT state) {
  return kaldor::CurveTypeItemHighlighted(state) ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
}

}  // namespace

void CColorComboBox::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  CColorComboLogic::Attach(&m_adapter);
}

void CColorComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc || static_cast<int>(item->itemID) < 0) return;
  const CRect rect(item->rcItem);
  dc->FillSolidRect(&rect, ItemBackground(item->itemState & ODS_SELECTED));
  const CRect swatch = kaldor::ColourSwatchRect(rect);
  dc->FillSolidRect(&swatch, static_cast<COLORREF>(item->itemData));
  if (item->itemState & ODS_FOCUS) dc->DrawFocusRect(&rect);
}

void CColorComboBox::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = kaldor::kColourItemHeight; }

int CColorComboBox::CompareItem(LPCOMPAREITEMSTRUCT item) {
  return kaldor::CompareColours(static_cast<COLORREF>(item->itemData1), static_cast<COLORREF>(item->itemData2));
}

void CCurveTypeComboBox::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  CCurveTypeComboLogic::Attach(&m_adapter);
}

void CCurveTypeComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc || static_cast<int>(item->itemID) < 0) return;
  const CRect rect(item->rcItem);
  switch (kaldor::CurveTypeItemPaint(item->itemAction)) {
    case kaldor::ItemPaint::Nothing:
      return;
    case kaldor::ItemPaint::FocusOnly:
      dc->DrawFocusRect(&rect);
      return;
    case kaldor::ItemPaint::Entire:
      break;
  }
  const COLORREF paper = ItemBackground(item->itemState);
  const CRect background = kaldor::CurveTypeBackgroundRect(rect);
  dc->FillSolidRect(&background, paper);
  const COLORREF ink = kaldor::CurveTypeItemHighlighted(item->itemState) ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                                         : GetSysColor(COLOR_WINDOWTEXT);
  DrawSample(*dc, rect, item->itemData, ink, paper);
}

void CCurveTypeComboBox::DrawSample(CDC& dc, const CRect& rect, ULONG_PTR itemData, COLORREF ink, COLORREF paper) {
  static_cast<void>(paper);
  CPen pen(static_cast<int>(itemData), 1, ink);
  CPen* old = dc.SelectObject(&pen);
  CPoint from, to;
  kaldor::CurveTypeLine(rect, from, to);
  dc.MoveTo(from);
  dc.LineTo(to);
  dc.SelectObject(old);
}

void CCurveTypeComboBox::MeasureItem(LPMEASUREITEMSTRUCT item) {
  CRect client;
  GetClientRect(&client);
  int textHeight = 0;
  if (CDC* dc = GetDC()) {
    textHeight = dc->GetTextExtent("0").cy;
    ReleaseDC(dc);
  }
  const CSize size = kaldor::CurveTypeItemSize(client.Width(), textHeight);
  item->itemWidth = static_cast<UINT>(size.cx);
  item->itemHeight = static_cast<UINT>(size.cy);
}
