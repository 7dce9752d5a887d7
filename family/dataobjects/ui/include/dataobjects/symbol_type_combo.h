#pragma once
// The owner-drawn combo box of symbol shapes: each item shows one of the ten shapes and keeps
// its type as item data. The logic works on the list through the typed controls' combo
// window; the box is a thin shell that draws the items. Its template gives
// CBS_OWNERDRAWFIXED.
#include "controls/colour_combo.h"
#include "controls/control_window.h"
#include "controls/window_adapters.h"
#include "core/geometry.h"

class CSymbolTypeComboLogic {
 public:
  void Attach(IComboWindow* window) { m_window = window; }
  void Detach() { m_window = nullptr; }

  // Adds the types 0 to 9 in order.
  void LoadList();
  int AddListItem(int symbolType);
  // The symbol type of an item (its item data); -1 outside the list.
  int GetItemType(int index) const;
  // Selects the first item of that type; -1, with the selection unchanged, when none has it.
  int SelectType(int symbolType);
  // The selected item's type, or -1.
  int GetCurSelType() const;

  // The shape's size in an item: the item's height less 3 pixels above and below, at least 3.
  static int SymbolSize(const CRect& itemRect);

 private:
  IComboWindow* m_window = nullptr;
};

// Measured like the line-type list, whose items it draws with shapes in place of lines.
class CSymbolTypeComboBox : public CCurveTypeComboBox, public CSymbolTypeComboLogic {
  DECLARE_DYNAMIC(CSymbolTypeComboBox)

 public:
  ~CSymbolTypeComboBox() override { CSymbolTypeComboLogic::Detach(); }
  using CSymbolTypeComboLogic::AddListItem;
  using CSymbolTypeComboLogic::Attach;
  using CSymbolTypeComboLogic::Detach;
  using CSymbolTypeComboLogic::GetItemType;
  using CSymbolTypeComboLogic::LoadList;


 protected:
  void PreSubclassWindow() override;
  // The item's shape in place of the line-type sample.
  void DrawSample(CDC& dc, const CRect& rect, ULONG_PTR itemData, COLORREF ink, COLORREF paper) override;

 private:
  kaldor::CComboWindowAdapter m_adapter{*this};
};
