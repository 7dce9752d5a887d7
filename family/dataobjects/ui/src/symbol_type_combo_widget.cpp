// The symbol-shape combo box: each item drawn as its shape on the window's colours.
#include "dataobjects/symbol_obj.h"
#include "dataobjects/symbol_type_combo.h"
#include "gdi/dc.h"

IMPLEMENT_DYNAMIC(CSymbolTypeComboBox, CCurveTypeComboBox)

void CSymbolTypeComboBox::PreSubclassWindow() {
  CCurveTypeComboBox::PreSubclassWindow();
  CSymbolTypeComboLogic::Attach(&m_adapter);
}

void CSymbolTypeComboBox::DrawSample(CDC& dc, const CRect& rect, ULONG_PTR itemData, COLORREF ink, COLORREF paper) {
  const int size = SymbolSize(rect);
  const POINT centre{rect.left + 4 + size / 2, (rect.top + rect.bottom) / 2};
  CSymbolObj::DrawSymbol(&dc, static_cast<SYMBOLTYPE>(itemData), ink, paper, SIZE{size, size}, centre);
}
