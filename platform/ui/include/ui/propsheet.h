#pragma once
// Property sheets: a tab control (id AFX_IDC_TAB_CONTROL) of property pages and OK, Cancel,
// Apply (and Help) buttons bottom right. Each page is a dialog whose template is a wxPanel
// object (see ui/templates.h); its tab shows the caption string or the template's <title>.
// A page's window is made when the page is first shown, so only pages the user has seen
// have windows.
//
// In wizard mode (SetWizardMode) the pages follow one another without tabs, with Back, Next,
// Finish and Cancel: Next and Back ask the page's OnWizardNext / OnWizardBack (-1 stays) and
// then its OnKillActive; Finish asks OnWizardFinish and ends the sheet with ID_WIZFINISH.
//
// Leaving a page asks its OnKillActive (which exchanges its data); FALSE keeps the page.
// OK and Apply ask the active page's OnKillActive and then OnApply of every page with a
// window; OK then ends the sheet with IDOK. Cancel asks OnQueryCancel and calls OnReset of
// every page with a window. A sheet that maps IDOK (or the other buttons) itself decides.
#include <vector>

#include "ui/dialog.h"

constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
constexpr int ID_APPLY_NOW = 0x3021;
constexpr int ID_WIZBACK = 0x3023;
constexpr int ID_WIZNEXT = 0x3024;
constexpr int ID_WIZFINISH = 0x3025;

constexpr DWORD PSH_HASHELP = 0x00000200;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr DWORD PSH_WIZARD = 0x00000020;
constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSP_HASHELP = 0x00000020;

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

// The wizard buttons a page asks for (SetWizardButtons); Finish takes the place of Next.
constexpr DWORD PSWIZB_BACK = 0x00000001;
constexpr DWORD PSWIZB_NEXT = 0x00000002;
constexpr DWORD PSWIZB_FINISH = 0x00000004;

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
  LPCTSTR pszCaption = nullptr;
};

struct PROPSHEETPAGE {
  DWORD dwFlags = 0;
  LPCTSTR pszTitle = nullptr;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  PROPSHEETPAGE m_psp;

  // The page becomes the active one; FALSE refuses.
  virtual BOOL OnSetActive();
  // The page stops being the active one; exchanges the data, FALSE (a check failed) keeps it.
  virtual BOOL OnKillActive();
  // OK or Apply: calls OnOK; FALSE keeps the sheet open on this page.
  virtual BOOL OnApply();
  // Cancel: calls OnCancel.
  virtual void OnReset();
  void OnOK() override;
  void OnCancel() override;
  virtual BOOL OnQueryCancel();
  // Wizard mode: 0 goes on to the next (previous) page, -1 stays; FALSE from Finish stays.
  virtual LRESULT OnWizardBack();
  virtual LRESULT OnWizardNext();
  virtual BOOL OnWizardFinish();

  // A changed page enables the sheet's Apply button.
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsPageModified() const { return m_bModified; }
  CPropertySheet* GetSheet() const { return m_pSheet; }
  const CString& GetCaption() const { return m_strCaption; }

 protected:
  CString m_strCaption;
  BOOL m_bFirstSetActive = TRUE;
  BOOL m_bModified = FALSE;
  CPropertySheet* m_pSheet = nullptr;

  friend class CPropertySheet;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet() = default;
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  PROPSHEETHEADER m_psh;

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Asks the active page to let go first; FALSE when it refuses. Without a window it sets
  // the page the sheet opens at.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
  // Before DoModal: the sheet runs as a wizard.
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
  // PSWIZB_ flags: the buttons enabled, Finish in place of Next.
  void SetWizardButtons(DWORD dwFlags);
  CWnd* GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }

  // Modal: IDOK, IDCANCEL or what EndDialog was given; -1 when a page cannot be made.
  virtual INT_PTR DoModal();
  // Modeless: the sheet stays until DestroyWindow.
  BOOL Create(CWnd* pParentWnd = nullptr);
  void EndDialog(int nEndID);
  BOOL PressButton(int nButton);

  // Shows the start page; derived sheets call it first, then add their own controls.
  virtual BOOL OnInitDialog();

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The standard answers to the sheet's buttons.
  void StandardOK();
  void StandardCancel();
  BOOL StandardApply();
  BOOL KillActivePage();
  BOOL ApplyAllPages();
  void WizardStep(int delta);
  void WizardFinish();

  CWnd* m_pParentWnd = nullptr;
  int m_nModalResult = -1;
  bool m_bModal = false;
  bool m_bEnded = false;

 private:
  LRESULT HandleInitDialog(WPARAM, LPARAM);
  wxWindow* BuildWindow(wxWindow* owner);
  BOOL ShowPage(int nPage);
  BOOL CreatePageWindow(int nPage);
  void UpdateApplyButton();
  BOOL OnPageChanging(int from, int to);
  void DetachPages();

  CString m_strCaption;
  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;

  DECLARE_MESSAGE_MAP()
  friend class CPropertyPage;
};
