// The symbol-shape list: its items and their types.
#include <cstdint>

#include "dataobjects/curve_dialog_fields.h"
#include "dataobjects/symbol_type_combo.h"

void CSymbolTypeComboLogic::LoadList() {
  for (int type = 0; type < helvar::kSymbolTypeCount; ++type) AddListItem(type);
}

int CSymbolTypeComboLogic::AddListItem(int symbolType) {
  if (!m_window) return -1;
  const int index = m_window->AddItem(helvar::SymbolTypeName(symbolType));
  if (index >= 0) m_window->SetItemData(index, reinterpret_cast<void*>(static_cast<std::intptr_t>(symbolType)));
  return index;
}

int CSymbolTypeComboLogic::GetItemType(int index) const {
  if (!m_window || index < 0 || index >= m_window->GetCount()) return -1;
  return static_cast<int>(reinterpret_cast<std::intptr_t>(m_window->GetItemData(index)));
}

int CSymbolTypeComboLogic::SelectType(int symbolType) {
  if (!m_window) return -1;
  for (int i = 0; i < m_window->GetCount(); ++i) {
    if (GetItemType(i) == symbolType) return m_window->SetCurSel(i);
  }
  return -1;
}

int CSymbolTypeComboLogic::GetCurSelType() const { return m_window ? GetItemType(m_window->GetCurSel()) : -1; }

int CSymbolTypeComboLogic::SymbolSize(const CRect& itemRect) {
  const int size = itemRect.Height() - 6;
  return size < 3 ? 3 : size;
}
