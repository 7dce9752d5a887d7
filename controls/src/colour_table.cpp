// The colour combo box's colours, their order and its selection by colour.
#include <cstdint>

#include "controls/colour_combo_logic.h"
#include "controls/parent_colour.h"

namespace kaldor {

const std::array<COLORREF, kComboColourCount>& ComboColours() {
  static constexpr std::array<COLORREF, kComboColourCount> kColours = {
      RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(128, 0, 0),     RGB(0, 255, 255),   RGB(0, 0, 255),
      RGB(0, 0, 128),   RGB(128, 0, 255),   RGB(255, 0, 255),   RGB(128, 0, 128),   RGB(0, 255, 64),
      RGB(0, 255, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(255, 255, 0),   RGB(128, 128, 0),
      RGB(255, 128, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192),
  };
  return kColours;
}

int CompareColours(COLORREF first, COLORREF second) {
  if (first == second) return 0;
  const int firstSum = GetRValue(first) + GetGValue(first) + GetBValue(first);
  const int secondSum = GetRValue(second) + GetGValue(second) + GetBValue(second);
  if (firstSum != secondSum) return firstSum < secondSum ? -1 : 1;
  // Equal sums: the first component that differs, blue before green before red, decides, so
  // that the order is the same whichever colour comes first.
  const int firstParts[] = {GetBValue(first), GetGValue(first), GetRValue(first)};
  const int secondParts[] = {GetBValue(second), GetGValue(second), GetRValue(second)};
  for (int i = 0; i < 3; ++i) {
    if (firstParts[i] != secondParts[i]) return firstParts[i] > secondParts[i] ? -1 : 1;
  }
  return 0;
}

CRect ColourSwatchRect(const CRect& itemRect) {
  return CRect(itemRect.left + 2, itemRect.top + 2, itemRect.right - 2, itemRect.bottom - 2);
}

}  // namespace kaldor

namespace {

void* ColourData(COLORREF colour) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(colour)); }

COLORREF DataColour(void* data) { return static_cast<COLORREF>(reinterpret_cast<std::uintptr_t>(data)); }

}  // namespace

void CColorComboLogic::LoadList() {
  for (COLORREF colour : kaldor::ComboColours()) AddListItem(colour);
}

int CColorComboLogic::AddListItem(COLORREF colour) {
  if (!m_window) return -1;
  const int index = m_window->AddItem(CString());
  if (index >= 0) m_window->SetItemData(index, ColourData(colour));
  return index;
}

int CColorComboLogic::SetCurSel(COLORREF colour) {
  if (!m_window) return -1;
  for (int i = 0; i < m_window->GetCount(); ++i) {
    if (DataColour(m_window->GetItemData(i)) == colour) return m_window->SetCurSel(i);
  }
  return -1;
}

COLORREF CColorComboLogic::GetCurSelColor() const {
  const int index = m_window ? m_window->GetCurSel() : -1;
  if (index < 0) return kaldor::kNoColour;
  return DataColour(m_window->GetItemData(index));
}
