// The line-type combo box's items and what drawing one consists of.
#include <cstdint>

#include "controls/colour_combo_logic.h"

namespace kaldor {

CString CurveTypeText(int lineType) {
  CString text;
  text.Format("%d", lineType);
  return text;
}

CSize CurveTypeItemSize(int clientWidth, int textHeight) { return CSize(clientWidth, textHeight + 2); }

ItemPaint CurveTypeItemPaint(UINT action) {
  switch (action) {
    case 1:
    case 2:
      return ItemPaint::Entire;
    case 4:
      return ItemPaint::FocusOnly;
    default:
      return ItemPaint::Nothing;
  }
}

bool CurveTypeItemHighlighted(UINT state) { return state == 1; }

CRect CurveTypeBackgroundRect(const CRect& itemRect) {
  return CRect(itemRect.left + 1, itemRect.top + 1, itemRect.right - 1, itemRect.bottom - 1);
}

void CurveTypeLine(const CRect& itemRect, CPoint& from, CPoint& to) {
  const int middle = (itemRect.top + itemRect.bottom) / 2;
  from = CPoint(itemRect.left + 2, middle);
  to = CPoint(itemRect.right - 2, middle);
}

}  // namespace kaldor

void CCurveTypeComboLogic::LoadList() {
  for (int type = 0; type < kaldor::kCurveTypeCount; ++type) AddListItem(type);
}

int CCurveTypeComboLogic::AddListItem(int lineType) {
  if (!m_window) return -1;
  const int index = m_window->AddItem(kaldor::CurveTypeText(lineType));
  if (index >= 0) m_window->SetItemData(index, reinterpret_cast<void*>(static_cast<std::intptr_t>(lineType)));
  return index;
}

int CCurveTypeComboLogic::GetItemType(int index) const {
  if (!m_window || index < 0 || index >= m_window->GetCount()) return -1;
  return static_cast<int>(reinterpret_cast<std::intptr_t>(m_window->GetItemData(index)));
}
