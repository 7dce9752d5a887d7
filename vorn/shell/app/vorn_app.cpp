// The application object: start-up, the open project, recent files, help and the about box.
#include "shell/app/vorn_app.h"

#include <filesystem>

#include "controls/stringex.h"
#include "core/exceptions.h"
#include "core/messages.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_options_shell.h"
#include "model/engine/calc_state.h"
#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "general/report_file.h"
#include "general/ui/update_info_dlg.h"
#include "link/link_dialogs.h"
#include "model/case/vorn_case.h"
#include "shell/app/about_box.h"
#include "shell/windows/child_frames.h"
#include "shell/app/help_paths.h"
#include "shell/app/help_topics.h"
#include "shell/imports/history_import.h"
#include "shell/sheets/history_sheets.h"
#include "shell/app/main_frame.h"
#include "shell/windows/map_document.h"
#include "shell/windows/map_sel_view.h"
#include "shell/app/project_document.h"
#include "shell/app/project_picker_page.h"
#include "shell/app/project_shell.h"
#include "shell/windows/report_drag.h"
#include "shell/app/shell_ids.h"
#include "shell/app/splash_wnd.h"
#include "shell/app/startup.h"
#include "shell/app/vorn_edit_view.h"
#include "shell/app/vorn_tree_view.h"
#include "shell/app/window_registry.h"
#include "ui/file_dialog.h"
#include "ui/helpbook.h"
#include "ui/menu.h"
#include "ui/oledata.h"
#include "ui/propsheet.h"
#include "ui/recentfiles.h"
#include "ui/wxsink.h"

#ifndef VORN_HELP_SOURCE_DIR
#define VORN_HELP_SOURCE_DIR ""
#endif

using namespace vorn::shell;

IMPLEMENT_DYNAMIC(CVornApp, CZebApp)

BEGIN_MESSAGE_MAP(CVornApp, CZebApp)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
  ON_COMMAND(ID_CLEAR_RECENT_FILES, OnClearRecentFileList)
  ON_COMMAND(ID_VORN_HELP, ShowHelp)
  ON_COMMAND(ID_HELP, ShowHelp)
END_MESSAGE_MAP()

namespace {

constexpr double kApplicationVersion = 2.16;
constexpr int kRecentFiles = 10;
constexpr UINT kOleFailedId = 2230;
constexpr UINT kPickerCaptionId = 129;
constexpr int kMainWindowMapWait = 3000;
constexpr COLORREF kImageMask = RGB(255, 255, 255);
constexpr const char* kVornFilter = "Vorn Files (*.vrn)|*.vrn|All Files (*.*)|*.*||";
constexpr const char* kPathsSection = "Paths";
constexpr const char* kVornPathKey = "Vorn Path";

// The folder the program runs from.
CString ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? CString() : CString(self.parent_path().string().c_str());
}

CString CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? CString() : CString(folder.string().c_str());
}

}  // namespace

CVornApp* GetVornApp() { return dynamic_cast<CVornApp*>(AfxGetApp()); }

namespace vorn::shell {

std::vector<UINT> ClearedRecentFileCommands(int count) {
  std::vector<UINT> commands;
  for (int i = 1; i < count; ++i) commands.push_back(ID_FILE_MRU_FIRST + static_cast<UINT>(i));
  return commands;
}

// The wait cursor while the engine runs (a prediction may take a while).
class CWaitCursorIndicator final : public vorn::model::IRunIndicator {
 public:
  void RunStarted() override {
    if (CWinApp* app = AfxGetApp()) app->BeginWaitCursor();
  }
  void RunEnded() override {
    if (CWinApp* app = AfxGetApp()) app->EndWaitCursor();
  }
};

CWaitCursorIndicator& WaitCursorIndicator() {
  static CWaitCursorIndicator indicator;
  return indicator;
}

}  // namespace vorn::shell

CVornApp::CVornApp() : CZebApp("Vorn"), m_pSelectedWells(std::make_unique<CDBKeyIDArray>()) {}

CVornApp::~CVornApp() {
  if (GetProjectShell() == m_pProjectShell.get()) SetProjectShell(nullptr);
  if (vorn::model::GetAnalysisOptionsShell() == m_pOptionsShell.get()) vorn::model::SetAnalysisOptionsShell(nullptr);
  if (vorn::model::GetRunIndicator() == &vorn::shell::WaitCursorIndicator()) vorn::model::SetRunIndicator(nullptr);
}

BOOL CVornApp::InitInstance() {
  CZebApp::InitInstance();
  // Message boxes are the toolkit's from now on.
  static CWxMessageSink sink;
  SetMessageSink(&sink);
  // The window libraries' dialogs, installed by name so that no link option drops a library.
  InstallLinkDialogs();
  InstallUpdateNotice();
  // The toolkit needs no OLE: drag and drop and the clipboard are its own.
  m_pProjectShell = std::make_unique<CProjectShell>();
  m_pOptionsShell = std::make_unique<CAnalysisOptionsShell>();
  SetProjectShell(m_pProjectShell.get());
  vorn::model::SetAnalysisOptionsShell(m_pOptionsShell.get());
  vorn::model::SetRunIndicator(&vorn::shell::WaitCursorIndicator());
  // The window classes the dialog templates name register themselves with their libraries.
  m_dAppVersion = kApplicationVersion;
  LoadStdProfileSettings(kRecentFiles);
  // Report folders of earlier runs that were killed.
  RemoveStaleReportFolders();

  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  const CStartupPlan plan = PlanStartup(commandLine.m_bShowSplash != FALSE, commandLine.m_strFileName);
  CSplashWnd::EnableSplashScreen(m_nCmdShow, plan.showSplash);

  RegisterTemplates();

  auto* frame = new CMainFrame;
  if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  m_pMainWnd = frame;
  // The program's name and version from the start, before any project names itself there.
  frame->OnUpdateFrameTitle(TRUE);
  if (!BuildImageList()) {
    // The outline shows its items without pictures.
    m_pImageList.reset();
  }
  m_cfVornReport = RegisterClipboardFormat(kReportDragFormat);

  frame->DragAcceptFiles();

  switch (plan.step) {
    case EStartupStep::kAwaitSplash:
      // The splash's end shows the main window and the picker.
      break;
    case EStartupStep::kShowPicker:
      frame->ShowWindow(m_nCmdShow);
      frame->UpdateWindow();
      ShowProjectPicker();
      break;
    case EStartupStep::kOpenFile:
      frame->ShowWindow(m_nCmdShow);
      frame->UpdateWindow();
      OpenDocumentFile(plan.fileName);
      break;
  }
  return TRUE;
}

void CVornApp::RegisterTemplates() {
  const auto make = [this](UINT id, const CRuntimeClass* frameClass, const char* viewName,
                           const CRuntimeClass* viewClass = nullptr) -> CMultiDocTemplate* {
    const CRuntimeClass* view = viewClass ? viewClass : CRuntimeClass::FromName(viewName);
    // A window whose classes the program does not hold yet has no template.
    if (!frameClass || !view) return nullptr;
    try {
      auto* made = new CMultiDocTemplate(id, RUNTIME_CLASS(CProjectDocument), frameClass, view);
      AddDocTemplate(made);
      return made;
    } catch (CException* e) {
      char message[256] = {};
      e->GetErrorMessage(message, sizeof message);
      AfxMessageBox(message);
      e->Delete();
      return nullptr;
    }
  };
  m_pOutlineTemplate = make(IDR_OUTLINE, RUNTIME_CLASS(CTreeFrame), nullptr, RUNTIME_CLASS(CVornTreeView));
  m_pLogTemplate = make(IDR_LOG, RUNTIME_CLASS(CChildFrame), nullptr, RUNTIME_CLASS(CVornEditView));
  m_pPlotTemplate = make(IDR_GRAPH, RUNTIME_CLASS(CChildFrame), "CPlotView");
  m_pApparentOHIPTemplate = make(IDR_GRAPH, RUNTIME_CLASS(CAnalysisFrame), "CApparentOHIPPlotView");
  m_pPoverZTemplate = make(IDR_GRAPH, CRuntimeClass::FromName("CPoverZFrame"), "CPoverZView");
  m_pResultsTemplate = make(IDR_GRAPH, CRuntimeClass::FromName("CAnalysisResultsFrame"), "CAnalysisResultsView");
  m_pPredictionPlotTemplate = make(IDR_GRAPH, RUNTIME_CLASS(CChildFrame), "CPredictionPlotView");
  m_pReportTemplate = make(IDR_GRAPH, RUNTIME_CLASS(CChildFrame), "CVornReportView");
  m_pReportListTemplate = make(IDR_GRAPH, CRuntimeClass::FromName("CVornReportFrame"), "CVornRptListView");
  // The map over its own document; the map report has no view of its own yet.
  m_pMapSelTemplate = new CMultiDocTemplate(IDR_MAP_SELECTION, RUNTIME_CLASS(CMapDoc), RUNTIME_CLASS(CMDIChildWnd),
                                            RUNTIME_CLASS(CMapSelView));
  AddDocTemplate(m_pMapSelTemplate);
}

BOOL CVornApp::BuildImageList() {
  m_pImageList = std::make_unique<CImageList>();
  if (!m_pImageList->Create(16, 14, ILC_MASK, 6, 4)) return FALSE;
  for (UINT id = IDB_OUTLINE_FIRST; id <= IDB_OUTLINE_LAST; ++id) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id) || m_pImageList->Add(&bitmap, kImageMask) < 0) return FALSE;
  }
  return TRUE;
}

BOOL CVornApp::PreTranslateMessage(MSG* pMsg) {
  if (CSplashWnd::PreTranslateAppMessage(pMsg)) return TRUE;
  return CZebApp::PreTranslateMessage(pMsg);
}

BOOL CVornApp::OnIdle(LONG lCount) {
  if (CZebApp::OnIdle(lCount)) return TRUE;
  if (lCount == 1) {
    if (CVornDoc* project = GetProjectDoc()) project->UpdateOutline();
  }
  return FALSE;
}

int CVornApp::ExitInstance() {
  m_pImageList.reset();
  // The link's destructor disconnects.
  m_pDatabaseLink.reset();
  m_pSelectedWells->Clean();
  return CZebApp::ExitInstance();
}

CMainFrame* CVornApp::GetMainFrame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }

CVornDoc* CVornApp::GetProjectDoc() const {
  auto* document = m_pOutlineTemplate ? dynamic_cast<CProjectDocument*>(m_pOutlineTemplate->GetFirstDocument()) : nullptr;
  return document ? &document->Project() : nullptr;
}

BOOL CVornApp::CloseCurrentProject() {
  CVornDoc* project = GetProjectDoc();
  return project ? project->CloseProject() : TRUE;
}

CDocument* CVornApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (!CloseCurrentProject()) return nullptr;
  CDocument* document = CZebApp::OpenDocumentFile(lpszFileName);
  // An opened project shows its log beside its outline, the outline in front.
  if (auto* project = dynamic_cast<CProjectDocument*>(document)) {
    project->Project().ShowLog();
    if (CMainFrame* frame = GetMainFrame()) frame->ActivateOutline();
  }
  return document;
}

void CVornApp::OnFileNew() {
  if (!CloseCurrentProject() || !m_pOutlineTemplate) return;
  m_pOutlineTemplate->OpenDocumentFile(nullptr, TRUE);
}

void CVornApp::ShowProjectPicker() {
  // A window manager maps the main window a moment after it is shown; a picker mapped before
  // it would be stacked under it, and the main window would take the focus.
  if (m_pMainWnd) m_pMainWnd->WaitUntilMapped(kMainWindowMapWait);
  // The page outlives the sheet that holds it.
  CProjectPickerPage page;
  CPropertySheet sheet(kPickerCaptionId, m_pMainWnd);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&page);
  const INT_PTR result = sheet.DoModal();
  if (result != IDOK && result != 0) return;
  if (page.GetChoice() == CProjectPickerPage::kCreateNew) {
    OnFileNew();
    return;
  }
  if (!page.GetPickedPath().IsEmpty()) {
    OpenDocumentFile(page.GetPickedPath());
    return;
  }
  // "Other": the file dialog, starting in the folder of the family settings.
  CFileDialog dialog(TRUE, nullptr, nullptr, 0, kVornFilter, m_pMainWnd);
  CString folder;
  if (m_pIniFile) {
    char buffer[260] = {};
    m_pIniFile->GetProfile(kPathsSection, kVornPathKey, buffer, sizeof buffer);
    folder = buffer;
    if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
  }
  if (dialog.DoModal() == IDOK) OpenDocumentFile(dialog.GetPathName());
}

BOOL CVornApp::GetRecentFileName(CString& name, int index) const {
  name.Empty();
  if (!m_pRecentFileList) return FALSE;
  return m_pRecentFileList->GetDisplayName(name, index, CurrentFolder());
}

CString CVornApp::GetRecentFilePath(int index) const {
  return m_pRecentFileList ? (*m_pRecentFileList)[index] : CString();
}

void CVornApp::OnClearRecentFileList() {
  if (!m_pRecentFileList) return;
  const int count = m_pRecentFileList->GetCount();
  for (int i = count - 1; i >= 0; --i) m_pRecentFileList->Remove(i);
  m_pRecentFileList->WriteList();
  CMainFrame* frame = GetMainFrame();
  CMenu* menu = frame ? frame->GetMenu() : nullptr;
  if (!menu) return;
  for (UINT command : ClearedRecentFileCommands(count)) menu->DeleteMenu(command, MF_BYCOMMAND);
  m_pRecentFileList->UpdateMenu(menu);
}

void CVornApp::OnAppAbout() {
  CAboutBox about;
  about.DoModal();
}

void CVornApp::ShowHelp() { ShowHelpPage(ProgramHelpPath()); }

void CVornApp::ShowHelpFor(CWnd* pWnd) { ShowHelpPage(vorn::shell::HelpTopicOfWindow(pWnd)); }

BOOL CVornApp::HasHelpBook() const {
  return FindHelpBook(ProgramFolder(), VORN_HELP_SOURCE_DIR).IsEmpty() ? FALSE : TRUE;
}

void CVornApp::ShowHelpPage(const CString& helpPath) {
  const CString book = FindHelpBook(ProgramFolder(), VORN_HELP_SOURCE_DIR);
  // Without a help book nothing is shown, as nothing was without the help library.
  if (!book.IsEmpty()) AfxShowHelpBook(book, HelpPageOf(helpPath));
}

void CVornApp::SetDatabaseLink(CDatabaseLink* link) { m_pDatabaseLink.reset(link); }

void CVornApp::FreeDatabaseLink() {
  if (!m_pDatabaseLink) return;
  m_pDatabaseLink->Disconnect();
  m_pDatabaseLink.reset();
}

void CVornApp::ImportFromMapSelection() {
  CVornDoc* project = GetProjectDoc();
  CVornCase* vornCase = project ? project->GetCurrentCase() : nullptr;
  if (!vornCase) return;
  // A failed read since the map opened gave the link up: the import connects again.
  CDatabaseLink* link = vorn::shell::ConnectDatabaseLink();
  if (!link) return;
  if (vorn::shell::ImportProductionHistory(*vornCase, *link, *m_pSelectedWells)) {
    vorn::shell::EditProductionHistory(*vornCase, 1);
  }
}

void CVornApp::ShowMapSelection() {
  CWindowRequest request;
  OpenCaseWindow(EWindowKind::kMapSelection, request);
}

