#pragma once
// The owner-drawn combo boxes that choose how a curve looks: colours shown as swatches and
// line types shown as sample lines (the logic of colour_combo_logic.h). Their templates give
// CBS_OWNERDRAWFIXED.
#include "controls/colour_combo_logic.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"

class CDC;

class CColorComboBox : public CComboBox, public CColorComboLogic {
  DECLARE_DYNAMIC(CColorComboBox)

 public:
  ~CColorComboBox() override { CColorComboLogic::Detach(); }
  using CColorComboLogic::SetCurSel;
  using CComboBox::SetCurSel;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  int CompareItem(LPCOMPAREITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;

 private:
  kaldor::CComboWindowAdapter m_adapter{*this};
};

class CCurveTypeComboBox : public CComboBox, public CCurveTypeComboLogic {
  DECLARE_DYNAMIC(CCurveTypeComboBox)

 public:
  ~CCurveTypeComboBox() override { CCurveTypeComboLogic::Detach(); }

  // Paints the item's background by the list's rules, then its sample (DrawSample).
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  // What an item shows on its painted background: here the line type of its item data.
  virtual void DrawSample(CDC& dc, const CRect& rect, ULONG_PTR itemData, COLORREF ink, COLORREF paper);

 private:
  kaldor::CComboWindowAdapter m_adapter{*this};
};
