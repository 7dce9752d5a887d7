#pragma once
// Dialogs from templates. A dialog is declared with the number of its template, which the
// layer finds in the current resource module first, then in every module (as texts are
// found): an XRC document compiled into the module (see ui/templates.h).
//
//   class CMyDialog : public CDialog {
//    public:
//     enum { IDD = 100 };
//     CMyDialog(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
//     CString m_name;
//    protected:
//     void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1004, m_name); }
//     BOOL OnInitDialog() override;
//     void OnChangeName();
//     DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//     ON_EN_CHANGE(1004, OnChangeName)
//   END_MESSAGE_MAP()
#include "ui/ddx.h"
#include "ui/wnd.h"

class wxDialog;
class wxWindow;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Modal: returns the value given to EndDialog, or -1 when the template cannot be loaded.
  virtual INT_PTR DoModal();
  // Modeless: creates and shows the dialog; it lives until DestroyWindow.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Modeless inside the parent: a child panel made from a page template (a wxPanel object),
  // as a dialog bar is; the parent places it. It lives until DestroyWindow or its parent goes.
  BOOL CreateChild(UINT nIDTemplate, CWnd* pParentWnd);
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  // The dialog's own map, then (for commands) its owner's route, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  virtual void OnOK();
  virtual void OnCancel();
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void SetDefID(UINT nID);
  DWORD GetDefID() const;
  void MapDialogRect(LPRECT lpRect) const;

  UINT GetTemplateID() const { return m_nIDTemplate; }

  UINT m_nIDHelp = 0;

 protected:
  void PostNcDestroy() override;
  // Makes the toolkit window of the dialog from its template; nullptr with the reason given.
  virtual wxWindow* CreateDialogWindow(wxWindow* parent, CString& error);
  // Attaches the object and runs WM_INITDIALOG (for pages of a sheet too).
  BOOL InitDialogWindow(wxWindow* window);

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  int m_nModalResult = -1;
  bool m_bModal = false;
  bool m_bEnded = false;

 private:
  LRESULT HandleInitDialog(WPARAM, LPARAM);

  DECLARE_MESSAGE_MAP()

  friend class CPropertySheet;
};
