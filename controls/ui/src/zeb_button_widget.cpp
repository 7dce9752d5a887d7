#include "controls/zeb_button.h"

#include "controls/colour_combo_logic.h"
#include "gdi/dc.h"

IMPLEMENT_DYNAMIC(CZebButton, CButton)
IMPLEMENT_DYNAMIC(CRadioButton, CZebButton)
IMPLEMENT_DYNAMIC(CColorOwnerDrawButton, CButton)

BEGIN_MESSAGE_MAP(CZebButton, CButton)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CZebButton::CZebButton() : TColouredControl(GetSysColor(COLOR_WINDOWTEXT), kaldor::kNoColour) {}

CZebButton::~CZebButton() { CButtonLogic::Detach(); }

void CZebButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  AttachLogic();
}

void CZebButton::AttachLogic() { CButtonLogic::Attach(&m_adapter, kaldor::ParentIsDialog(*this)); }

void CZebButton::OnClose() {
  GetCheck();
  CButton::OnClose();
}

void CZebButton::OnDestroy() {
  GetCheck();
  DetachLogic();
  CButton::OnDestroy();
}

HBRUSH CZebButton::CtlColor(CDC* dc, UINT) {
  return m_colours.ApplyOverParent(*this, dc, kaldor::ButtonParentColour());
}

CRadioButton::~CRadioButton() { m_group.Detach(); }

void CRadioButton::AttachLogic() {
  m_group.SetControlName(GetControlName());
  m_group.SetDisplayErrMsg(GetDisplayErrMsg());
  m_group.Attach(&m_groupAdapter, kaldor::ParentIsDialog(*this));
}

BOOL CRadioButton::ValidateAndGet(int& index) {
  m_group.SetControlName(GetControlName());
  m_group.SetDisplayErrMsg(GetDisplayErrMsg());
  return m_group.ValidateAndGet(index);
}

BOOL CRadioButton::Validate() {
  int index = -1;
  return ValidateAndGet(index);
}

void CColorOwnerDrawButton::SetColor(COLORREF colour, BOOL redraw) {
  m_colour = colour;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

void CColorOwnerDrawButton::SetBorder(BOOL border, BOOL redraw) {
  m_bBorder = border;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

void CColorOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT item) { Draw(CDC::FromHandle(item->hDC)); }

void CColorOwnerDrawButton::Draw(CDC* dc) {
  if (!dc) return;
  CRect client;
  GetClientRect(&client);
  CBrush brush(m_colour);
  CPen pen(PS_SOLID, 1, kaldor::SwatchOutlineColour(m_colour, m_bBorder));
  CBrush* oldBrush = dc->SelectObject(&brush);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->Rectangle(&client);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
