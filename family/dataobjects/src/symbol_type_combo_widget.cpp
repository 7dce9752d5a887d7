// The symbol-shape combo box: each item drawn as its shape on the window's colours.
#include "controls/colour_combo_logic.h"
#include "dataobjects/symbol_obj.h"
#include "dataobjects/symbol_type_combo.h"
#include "gdi/dc.h"

IMPLEMENT_DYNAMIC(CSymbolTypeComboBox, CCurveTypeComboBox)

void CSymbolTypeComboBox::PreSubclassWindow() {
  CCurveTypeComboBox::PreSubclassWindow();
  CSymbolTypeComboLogic::Attach(&m_adapter);
}

void CSymbolTypeComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc || static_cast<int>(item->itemID) < 0) return;
  const CRect rect(item->rcItem);
  // The line-type list's drawing rules: what an action draws and when an item is highlighted.
  switch (kaldor::CurveTypeItemPaint(item->itemAction)) {
    case kaldor::ItemPaint::Nothing:
      return;
    case kaldor::ItemPaint::FocusOnly:
      dc->DrawFocusRect(&rect);
      return;
    case kaldor::ItemPaint::Entire:
      break;
  }
  const bool highlighted = kaldor::CurveTypeItemHighlighted(item->itemState);
  const COLORREF background = GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  const COLORREF ink = GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  const CRect fill = kaldor::CurveTypeBackgroundRect(rect);
  dc->FillSolidRect(&fill, background);
  const int size = SymbolSize(rect);
  const POINT centre{rect.left + 4 + size / 2, (rect.top + rect.bottom) / 2};
  CSymbolObj::DrawSymbol(dc, static_cast<SYMBOLTYPE>(item->itemData), ink, background, SIZE{size, size}, centre);
}
