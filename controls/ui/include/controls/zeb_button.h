#pragma once
// The button classes: CZebButton (a push button, check box or radio button with its own
// colours and font that remembers its check state), CRadioButton (a radio group as one
// control, its value the selected index) and CColorOwnerDrawButton (a colour swatch).
#include "controls/button_logic.h"
#include "controls/control_colours.h"
#include "controls/parent_colour.h"
#include "controls/window_adapters.h"
#include "ui/controls.h"
#include "ui/msgmap.h"

// Window text on the parent's background (SetBkColor(kaldor::kNoColour)) until told otherwise.
class CZebButton : public kaldor::TColouredControl<CButton>, public CButtonLogic {
  DECLARE_DYNAMIC(CZebButton)

 public:
  CZebButton();
  ~CZebButton() override;

  using CButtonLogic::GetCheck;
  using CButtonLogic::SetCheck;
  using CButtonLogic::operator=;
  using CButtonLogic::SetControlName;
  using CButton::GetWindow;
  using CButtonLogic::GetWindow;
  // Takes the label before the control (its window must exist).
  void SetControlName() { CButtonLogic::SetControlName(kaldor::LabelBefore(*this)); }

  // The colours of the reflected colour request; null leaves the painting to the system.
  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

 protected:
  void PreSubclassWindow() override;
  // Attaches the logic to the window (the radio group attaches its own).
  virtual void AttachLogic();
  virtual void DetachLogic() { CButtonLogic::Detach(); }
  void OnClose();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  kaldor::CButtonWindowAdapter m_adapter{*this};
};

// The group starts at the attached button (normally the one with WS_GROUP).
class CRadioButton : public CZebButton {
  DECLARE_DYNAMIC(CRadioButton)

 public:
  ~CRadioButton() override;
  int GetCheck() override { return m_group.GetCheck(); }
  void SetCheck(int index) override { m_group.SetCheck(index); }
  int GetCurSel() { return m_group.GetCurSel(); }
  void SetCurSel(int index) { m_group.SetCurSel(index); }
  int operator=(int index) {
    m_group.SetCheck(index);
    return index;
  }
  operator int() { return m_group.GetCheck(); }
  BOOL ValidateAndGet(int& index);
  BOOL Validate();

 protected:
  void AttachLogic() override;
  void DetachLogic() override { m_group.Detach(); }

 private:
  // The group's logic, which carries this control's name and switches when asked.
  CRadioGroupLogic m_group;
  kaldor::CRadioGroupWindowAdapter m_groupAdapter{*this};
};

class CColorOwnerDrawButton : public CButton {
  DECLARE_DYNAMIC(CColorOwnerDrawButton)

 public:
  explicit CColorOwnerDrawButton(COLORREF colour = RGB(0, 0, 0), BOOL border = TRUE)
      : m_colour(colour), m_bBorder(border) {}

  void SetColor(COLORREF colour, BOOL redraw);
  void SetBorder(BOOL border, BOOL redraw);
  COLORREF Color() const { return m_colour; }
  BOOL Border() const { return m_bBorder; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  virtual void Draw(CDC* dc);

 private:
  COLORREF m_colour;
  BOOL m_bBorder;
};
