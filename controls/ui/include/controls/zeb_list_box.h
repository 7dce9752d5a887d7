#pragma once
// CZebListBox: a list box of the window layer over the logic of list_box_logic.h, with its
// contents and selection remembered while there is no window.
#include "controls/list_box_logic.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"
#include "ui/msgmap.h"

class CZebListBox : public CListBox, public CListBoxLogic {
  DECLARE_DYNAMIC(CZebListBox)

 public:
  ~CZebListBox() override { CListBoxLogic::Detach(); }

  using CListBoxLogic::AddString;
  using CListBoxLogic::AddStrings;
  using CListBoxLogic::GetCurSel;
  using CListBoxLogic::GetSelItems;
  using CListBoxLogic::SetCurSel;
  using CListBoxLogic::SetSel;
  using CListBoxLogic::SetTabStops;
  using CListBoxLogic::operator=;
  using CListBoxLogic::operator+=;
  using CListBoxLogic::SetControlName;
  // Takes the label before the control (its window must exist).
  void SetControlName() { CListBoxLogic::SetControlName(kaldor::LabelBefore(*this)); }

 protected:
  void PreSubclassWindow() override;
  void OnClose();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  kaldor::CListBoxWindowAdapter m_adapter{*this};
};
