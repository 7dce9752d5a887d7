#pragma once
// The data-control sheet's windows: the sheet with its connection bar, the base of its three
// pages and the entry point a host program calls. The pages' decisions and database work are
// the core's page models; the windows show them and pass the user's actions on.
#include <memory>

#include "core/collections.h"
#include "curvesheets/page_model.h"
#include "curvesheets/sheet_control.h"
#include "engine/link_values.h"
#include "ui/propsheet.h"

class CSkelmPPSheet;

// Shows the sheet on the page (0 Add, 1 Edit, 2 View) for the link, which it connects: 1
// after Exit, 2 after a plain close, -1 when the sheet cannot be made.
int DoDatabaseDlg(int startPage, CDatabaseLink* link);
// Gives the pages' commands this library's curve data dialog and status boxes. A host calls
// it at start-up, so that no link option can drop the library (loading it also installs them);
// only the first call installs.
void InstallDataControlDialogs();

class CSkelmPPg : public CPropertyPage {
  DECLARE_DYNAMIC(CSkelmPPg)

 public:
  CSkelmPPg(std::unique_ptr<CSheetPageModel> model, UINT nIDTemplate);

  // A hint of the sheet: the model hears it, and the window follows once it exists.
  virtual void OnUpdate(CSkelmPPg* sender, long hint, CObject* hintObject);
  CSkelmPPSheet* GetParentSheet() const;
  void SetModified(BOOL bChanged = TRUE);
  // The folder of the Data Pool's data source (see GetDataPoolDirectory).
  bool GetCurrDataPoolDirectory(CString& folder) const;
  CSheetPageModel& Model() const { return *m_model; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  // Writes the model's lists, texts and switches into the controls.
  virtual void ShowModel() = 0;

  std::unique_ptr<CSheetPageModel> m_model;
  const CString* m_pDataPoolName;
  BOOL m_bModified = FALSE;
};

// The bar under the pages: the Data Pool, the attached databases, the connection records and
// the Exit, About and Help buttons; when the link did not connect, why not and a Connect
// button that tries again.
class CConnectInfoDlgBar : public CDialog {
 public:
  explicit CConnectInfoDlgBar(const SKELM_CNTL* control);
  ~CConnectInfoDlgBar() override;

  BOOL CreateBar(CSkelmPPSheet* sheet, UINT nIDTemplate);
  void Fill();
  void OnUpdate(long hint);
  void RefreshGrid();
  const CConnectionInfoArray& Records() const { return m_records; }
  bool IsConnected() const { return m_Control.bConnected; }
  // Connects the link again; when it connects, the bar and every page show the connection.
  void OnConnect();

 protected:
  void OnExit();
  void OnAbout();
  void OnHelp();
  void OnSelchangeDataPool();
  void OnSelchangeAttached();
  void ListNames(int listId);
  // The connection's state: the lists and grid, or why there is none and Connect.
  void ShowState();
  void OnCancel() override {}
  void OnOK() override {}

  CSkelmPPSheet* m_pSheet = nullptr;
  CConnectionInfoArray m_records;
  // The host's control, copied: its pointers stay the host's.
  SKELM_CNTL m_Control;
  bool m_bGridReady = false;

  DECLARE_MESSAGE_MAP()
};

class CSkelmPPSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CSkelmPPSheet)

 public:
  CSkelmPPSheet(LPCTSTR caption, SKELM_CNTL* control, CWnd* parent, UINT selectPage);
  ~CSkelmPPSheet() override;

  void AddSheetPage(CSkelmPPg* page);
  void UpdateAllPages(CSkelmPPg* sender, long hint, CObject* hintObject);
  // The Exit command: the close query, then the sheet ends with 1.
  void ApplicationExit() { OnExit(); }
  CConnectInfoDlgBar& GetBar() { return m_wndConnectBar; }

  BOOL m_bFullBar = TRUE;

 protected:
  BOOL OnInitDialog() override;
  void OnExit();
  void OnClose();
  void OnSysCommand(UINT nID, LPARAM lParam);
  // Asks every page whether the sheet may close.
  bool MayClose();

  CConnectInfoDlgBar m_wndConnectBar;
  // The host's icon 2, or null when the host has none.
  HICON m_hIcon = nullptr;

  DECLARE_MESSAGE_MAP()
};
