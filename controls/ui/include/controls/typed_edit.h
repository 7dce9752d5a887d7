#pragma once
// The typed edit controls: edit windows of the window layer over the logic of
// typed_edit_logic.h. The shell checks each keystroke through the logic (with redrawing off
// while the text may be put back), paints with the control's colours, and hands the logic its
// window while there is one.
#include "controls/control_colours.h"
#include "controls/typed_edit_logic.h"
#include "controls/logic_link.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"
#include "ui/msgmap.h"

class CEditShell : public kaldor::TColouredControl<CEdit> {
  DECLARE_DYNAMIC(CEditShell)

 public:
  ~CEditShell() override;

  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

 protected:
  explicit CEditShell(CEditLogic& logic) : m_logic(logic) {}
  void ReleaseLogic() { m_logic.Release(); }

  void PreSubclassWindow() override;
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
  void OnClose();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  EditSnapshot Snapshot() const;
  // The standard handling of the message, then the logic's check of what it left.
  LRESULT CheckedDefault(EditEvent event);

  kaldor::TLogicLink<CEditLogic> m_logic;
  kaldor::CEditWindowAdapter m_adapter{*this};
};

template <class Logic>
class TEditControl : public CEditShell, public Logic {
 public:
  TEditControl() : CEditShell(static_cast<Logic&>(*this)) {}
  ~TEditControl() override { ReleaseLogic(); }

  using Logic::GetWindowText;
  using Logic::SetWindowText;
  using CEditShell::GetWindow;
  using Logic::SetControlName;
  // Takes the label before the control (its window must exist).
  void SetControlName() { Logic::SetControlName(kaldor::LabelBefore(*this)); }
};

class CStringEdit : public TEditControl<CEditLogic> {
 public:
  const char* operator=(const char* text) {
    SetWindowText(text);
    return text;
  }
  const CString& operator=(const CString& text) {
    SetWindowText(text);
    return text;
  }
  operator CString() { return GetWindowText(); }
};

template <class Logic>
class TTypedEdit : public TEditControl<Logic> {
 public:
  using Logic::operator=;
};

using CShortEdit = TTypedEdit<CShortEditLogic>;
using CUShortEdit = TTypedEdit<CUShortEditLogic>;
using CLongEdit = TTypedEdit<CLongEditLogic>;
using CULongEdit = TTypedEdit<CULongEditLogic>;
using CDoubleEdit = TTypedEdit<CDoubleEditLogic>;
using CDateEdit = TTypedEdit<CDateEditLogic>;
