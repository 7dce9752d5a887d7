#pragma once
// CVornApp, the application object of the program: start-up (templates, the main frame, the
// splash and the project picker), exactly one open project, the program-wide image list and
// drag format, the recent files, help, and the shells the project and its analyses call.
#include <memory>

#include "appframe/zeb_app.h"
#include "ui/doctemplate.h"
#include "ui/imagelist.h"

class CDatabaseLink;
class CDBKeyIDArray;
class CMapDoc;
class CVornDoc;
class CMainFrame;

namespace vorn::shell {
class CProjectShell;
class CAnalysisOptionsShell;
}  // namespace vorn::shell

class CVornApp : public CZebApp {
  DECLARE_DYNAMIC(CVornApp)

 public:
  CVornApp();
  ~CVornApp() override;

  BOOL InitInstance() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnIdle(LONG lCount) override;
  int ExitInstance() override;
  // F1 and the sheets' Help button: the book's page of the window (help_topics.h).
  void ShowHelpFor(CWnd* pWnd) override;
  BOOL HasHelpBook() const override;
  // Closes the open project first; null, opening nothing, when that is refused.
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

  // TRUE when no project is open or the open one closed (after its save prompt).
  BOOL CloseCurrentProject();
  // The open project: the first document of the outline template, or null.
  CVornDoc* GetProjectDoc() const;
  void ShowProjectPicker();
  // The display name of recent file i (relative to the current folder when inside it); FALSE
  // and empty past the list or for an empty entry.
  BOOL GetRecentFileName(CString& name, int index) const;
  CString GetRecentFilePath(int index) const;
  CImageList* GetImageList() { return m_pImageList.get(); }
  double GetVersion() const { return m_dAppVersion; }
  UINT GetReportFormat() const { return m_cfVornReport; }
  CMainFrame* GetMainFrame() const;
  // Shows the help page of a help path ("...VORNHELP.chm::/Introduction.htm").
  void ShowHelpPage(const CString& helpPath);
  // Opens the map selection window, or brings the open one forward.
  void ShowMapSelection();
  // The open map document, set and cleared by the document itself.
  CMapDoc* GetMapDocument() const { return m_pMapDoc; }
  void SetMapDocument(CMapDoc* document) { m_pMapDoc = document; }

  // The one connection to the databases, made by the first history import; null until then.
  CDatabaseLink* GetDatabaseLink() const { return m_pDatabaseLink.get(); }
  // Takes the link over (the one before is deleted).
  void SetDatabaseLink(CDatabaseLink* link);
  // Disconnects and deletes the link, so that the next import connects anew.
  void FreeDatabaseLink();
  // The wells last chosen for an import.
  CDBKeyIDArray& GetSelectedWells() { return *m_pSelectedWells; }
  // Imports the chosen wells' history into the open project's current case and shows it.
  void ImportFromMapSelection();

  CMultiDocTemplate* m_pLogTemplate = nullptr;
  CMultiDocTemplate* m_pOutlineTemplate = nullptr;
  CMultiDocTemplate* m_pPlotTemplate = nullptr;
  CMultiDocTemplate* m_pApparentOHIPTemplate = nullptr;
  CMultiDocTemplate* m_pPoverZTemplate = nullptr;
  CMultiDocTemplate* m_pPredictionPlotTemplate = nullptr;
  CMultiDocTemplate* m_pResultsTemplate = nullptr;
  CMultiDocTemplate* m_pReportTemplate = nullptr;
  CMultiDocTemplate* m_pReportListTemplate = nullptr;
  CMultiDocTemplate* m_pMapSelTemplate = nullptr;
  CMultiDocTemplate* m_pMapReportTemplate = nullptr;

 protected:
  void OnFileNew();
  void OnAppAbout();
  void OnClearRecentFileList();
  void ShowHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void RegisterTemplates();
  BOOL BuildImageList();

  std::unique_ptr<CImageList> m_pImageList;
  UINT m_cfVornReport = 0;
  std::unique_ptr<vorn::shell::CProjectShell> m_pProjectShell;
  std::unique_ptr<vorn::shell::CAnalysisOptionsShell> m_pOptionsShell;
  std::unique_ptr<CDatabaseLink> m_pDatabaseLink;
  std::unique_ptr<CDBKeyIDArray> m_pSelectedWells;
  CMapDoc* m_pMapDoc = nullptr;
};

// The application object (null before it is made).
CVornApp* GetVornApp();

namespace vorn::shell {
// The recent-file commands Clear Recent File List takes out of the menu for a list of count
// entries: the second to the last (the first stays as the list's place).
std::vector<UINT> ClearedRecentFileCommands(int count);
}  // namespace vorn::shell
