#pragma once
// The combo boxes with a typed entry: combo windows of the window layer over the logic of
// combo_logic.h. The combo's edit field is subclassed by a typed edit that checks keystrokes
// with the combo's settings as they were when the window was attached.
#include "controls/combo_logic.h"
#include "controls/control_colours.h"
#include "controls/typed_edit.h"
#include "controls/logic_link.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"
#include "ui/msgmap.h"

class CComboShell : public kaldor::TColouredControl<CComboBox> {
  DECLARE_DYNAMIC(CComboShell)

 public:
  ~CComboShell() override;

  // The colours of the edit field, which the inner edit is given too.
  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

 protected:
  CComboShell(CComboLogic& logic, CEditShell* innerEdit) : m_logic(logic), m_innerEdit(innerEdit) {}
  // The inner edit, a member of the derived object, goes with the logic.
  void ReleaseLogic() {
    m_logic.Release();
    m_innerEdit = nullptr;
  }
  // Gives the inner edit the combo's settings before it is attached.
  virtual void ConfigureInnerEdit() {}

  void PreSubclassWindow() override;
  void OnClose();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  kaldor::TLogicLink<CComboLogic> m_logic;
  CEditShell* m_innerEdit;
  kaldor::CComboWindowAdapter m_adapter{*this};
};

template <class Logic>
class TComboControl : public CComboShell, public Logic {
 public:
  using Logic::AddString;
  using Logic::GetCount;
  using Logic::GetCurSel;
  using Logic::GetWindowText;
  using Logic::SetCurSel;
  using Logic::SetWindowText;
  using CComboShell::GetWindow;
  using Logic::SetControlName;
  // Takes the label before the control (its window must exist).
  void SetControlName() { Logic::SetControlName(kaldor::LabelBefore(*this)); }

 protected:
  explicit TComboControl(CEditShell* innerEdit) : CComboShell(static_cast<Logic&>(*this), innerEdit) {}
  ~TComboControl() override { ReleaseLogic(); }
};

// A combo box of texts: any entry is accepted.
class CStringComboBox : public TComboControl<CComboLogic> {
 public:
  CStringComboBox() : TComboControl(nullptr) {}
};

template <class Logic, class Field>
class TTypedComboBox : public TComboControl<Logic> {
 public:
  TTypedComboBox() : TComboControl<Logic>(&m_edit) {}
  using Logic::operator=;
  using Logic::AddString;
  using Logic::SetWindowText;
  // The typed edit of the edit field (keystrokes only; the combo's own check decides).
  TTypedEdit<TTypedEditLogic<Field>>& InnerEdit() { return m_edit; }

 protected:
  void ConfigureInnerEdit() override { Logic::ConfigureInnerEdit(m_edit); }

 private:
  TTypedEdit<TTypedEditLogic<Field>> m_edit;
};

using CShortComboBox = TTypedComboBox<CShortComboLogic, TIntegerField<CShort>>;
using CUShortComboBox = TTypedComboBox<CUShortComboLogic, TIntegerField<CUShort>>;
using CLongComboBox = TTypedComboBox<CLongComboLogic, TIntegerField<CLong>>;
using CULongComboBox = TTypedComboBox<CULongComboLogic, TIntegerField<CULong>>;
using CDoubleComboBox = TTypedComboBox<CDoubleComboLogic, CDoubleField>;
using CDateComboBox = TTypedComboBox<CDateComboLogic, CDateField>;
