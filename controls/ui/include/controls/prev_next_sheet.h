#pragma once
// CPrevNextPropertySheet: a modal property sheet for one item of a series, with "<<&Previous"
// and "&Next>>" beside OK. Previous, Next and OK check and apply the pages and end the sheet
// with their codes (kaldor::kPrevNextPrevious, kPrevNextNext, IDOK); it reopens at the page
// the user had open. Help does nothing.
#include "controls/prev_next_logic.h"
#include "ui/controls.h"
#include "ui/msgmap.h"
#include "ui/propsheet.h"

class CPrevNextPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CPrevNextPropertySheet)

 public:
  explicit CPrevNextPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPrevNextPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  BOOL OnInitDialog() override;

  // The control the mouse pointer is put on when the sheet opens; 0: it is not moved.
  UINT m_nCursorCtrlID = 0;

 protected:
  void OnOK();
  void OnHelp() {}
  void OnPrev();
  void OnNext();
  LRESULT OnPlacePointer(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr UINT kPlacePointer = WM_APP + 0x3409;
  void Leave(int resultCode);
  BOOL AddPrevNextButtons();

  CButton m_previous;
  CButton m_next;
};
