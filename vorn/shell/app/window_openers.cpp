// The main frame's window openers: an open window of the same kind, case and id is brought to
// the top, else a frame is made from the window's template; a window without its template yet
// says it is not available.
#include <algorithm>
#include <vector>

#include "model/case/vorn_doc.h"
#include "shell/windows/case_window.h"
#include "shell/windows/child_frames.h"
#include "shell/app/main_frame.h"
#include "shell/app/project_document.h"
#include "shell/app/vorn_app.h"

using namespace vorn::shell;

namespace {

constexpr UINT kPVTReportTitle = 2390;
constexpr UINT kRelPermReportTitle = 2510;
constexpr UINT kProductionReportTitle = 2167;
constexpr UINT kPressureReportTitle = 2166;

CProjectDocument* OpenProjectDocument() { return CProjectDocument::Of(GetProjectDoc()); }

const CRuntimeClass* ViewClassOf(const CMultiDocTemplate* docTemplate) {
  return docTemplate ? docTemplate->GetViewClass() : nullptr;
}

// The views of the open project, as windows.
std::vector<CView*> ProjectViews() {
  std::vector<CView*> views;
  if (const CVornDoc* project = GetProjectDoc()) {
    for (IProjectView* view : project->GetViews()) {
      if (auto* window = dynamic_cast<CView*>(view)) views.push_back(window);
    }
  }
  return views;
}

// The first view of the class (and not of the excluded one) that shows the case and id.
CView* FindCaseView(const CRuntimeClass* viewClass, CVornCase* vornCase, int id,
                    const CRuntimeClass* excluded = nullptr) {
  if (!viewClass) return nullptr;
  for (CView* view : ProjectViews()) {
    if (!view->IsKindOf(viewClass) || (excluded && view->IsKindOf(excluded))) continue;
    const auto* window = dynamic_cast<const ICaseWindow*>(view);
    if (window && window->GetWindowCase() == vornCase && window->GetWindowId() == id) return view;
  }
  return nullptr;
}

BOOL BringToTop(CView* view) {
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  if (!frame) return FALSE;
  if (auto* child = dynamic_cast<CMDIChildWnd*>(frame)) {
    child->MDIActivate();
  } else {
    frame->BringWindowToTop();
  }
  return TRUE;
}

// A new frame of the template for the open project, tagged with its title before its first
// update, its views given the id and parameter after it.
BOOL OpenNewFrame(CMultiDocTemplate* docTemplate, EWindowKind kind, UINT titleId, bool setIds, int id, int parameter) {
  CProjectDocument* document = OpenProjectDocument();
  if (!document) return FALSE;
  if (!docTemplate) {
    SayNotAvailable(kind);
    return FALSE;
  }
  CFrameWnd* frame = docTemplate->CreateNewFrame(document, nullptr);
  if (!frame) return FALSE;
  if (titleId) {
    if (auto* titled = dynamic_cast<ITitledFrame*>(frame)) titled->SetTitleId(titleId);
  }
  docTemplate->InitialUpdateFrame(frame, document, TRUE);
  if (setIds) {
    for (CView* view : frame->GetViews()) {
      if (auto* window = dynamic_cast<ICaseWindow*>(view)) window->SetWindowId(id, parameter);
    }
  }
  return TRUE;
}

BOOL OpenCaseFrame(CMultiDocTemplate* docTemplate, EWindowKind kind, const CRuntimeClass* searchClass,
                   const CRuntimeClass* excluded, CVornCase* vornCase, int id, int parameter, UINT titleId) {
  if (CView* open = FindCaseView(searchClass, vornCase, id, excluded)) return BringToTop(open);
  return OpenNewFrame(docTemplate, kind, titleId, true, id, parameter);
}

}  // namespace

BOOL CMainFrame::OpenProjectLog() {
  for (CView* view : ProjectViews()) {
    const auto* projectView = dynamic_cast<const IProjectView*>(view);
    if (projectView && projectView->GetViewKind() == IProjectView::Kind::log) return BringToTop(view);
  }
  CVornApp* app = GetVornApp();
  return OpenNewFrame(app ? app->m_pLogTemplate : nullptr, EWindowKind::kReportWindow, 0, false, 0, 0);
}

BOOL CMainFrame::OpenReportWindow(const CRuntimeClass* pViewClass, CMultiDocTemplate* pTemplate, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  // Report windows are told apart by their title alone: one per title whatever the case.
  if (pViewClass && app && pViewClass == ViewClassOf(app->m_pReportTemplate)) {
    for (CView* view : ProjectViews()) {
      if (!view->IsKindOf(pViewClass)) continue;
      const auto* titled = dynamic_cast<const ITitledFrame*>(view->GetParentFrame());
      if (titled && titled->GetTitleId() == nTitleId) return BringToTop(view);
    }
  }
  return OpenNewFrame(pTemplate, EWindowKind::kReportWindow, nTitleId, false, 0, 0);
}

BOOL CMainFrame::OpenPlot(CVornCase* pCase, int nPlotId, int nParameter, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  return OpenCaseFrame(app->m_pPlotTemplate, EWindowKind::kPlotWindow, ViewClassOf(app->m_pPlotTemplate),
                       ViewClassOf(app->m_pApparentOHIPTemplate), pCase, nPlotId, nParameter, nTitleId);
}

BOOL CMainFrame::OpenApparentOHIPPlot(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  return OpenCaseFrame(app->m_pApparentOHIPTemplate, EWindowKind::kApparentOHIPWindow,
                       ViewClassOf(app->m_pApparentOHIPTemplate), nullptr, pCase, nAnalysisId, nParameter, nTitleId);
}

BOOL CMainFrame::OpenAnalysisResults(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  return OpenCaseFrame(app->m_pResultsTemplate, EWindowKind::kAnalysisResultsWindow, ViewClassOf(app->m_pResultsTemplate),
                       nullptr, pCase, nAnalysisId, nParameter, nTitleId);
}

BOOL CMainFrame::OpenPoverZPlot(CVornCase* pCase, int nAnalysisId, int nParameter, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  // The p/z view is an apparent-OHIP view: either window of the analysis is brought forward.
  return OpenCaseFrame(app->m_pPoverZTemplate, EWindowKind::kPoverZWindow, ViewClassOf(app->m_pApparentOHIPTemplate),
                       nullptr, pCase, nAnalysisId, nParameter, nTitleId);
}

BOOL CMainFrame::OpenPredictionPlot(CVornCase* pCase, int nPlotId, int nParameter, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  return OpenCaseFrame(app->m_pPredictionPlotTemplate, EWindowKind::kPredictionPlotWindow,
                       ViewClassOf(app->m_pPredictionPlotTemplate), nullptr, pCase, nPlotId, nParameter, nTitleId);
}

BOOL CMainFrame::OpenReport(UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  return OpenReportWindow(ViewClassOf(app->m_pReportTemplate), app->m_pReportTemplate, nTitleId);
}

BOOL CMainFrame::OpenCaseReport(CVornCase* pCase, int nReportId, UINT nTitleId) {
  CVornApp* app = GetVornApp();
  if (!app) return FALSE;
  // One window per report id and case: a second case's report is never shown in the first's.
  return OpenCaseFrame(app->m_pReportTemplate, EWindowKind::kReportWindow, ViewClassOf(app->m_pReportTemplate), nullptr,
                       pCase, nReportId, 0, nTitleId);
}

BOOL CMainFrame::OpenReportList() {
  CVornApp* app = GetVornApp();
  return OpenNewFrame(app ? app->m_pReportListTemplate : nullptr, EWindowKind::kReportWindow, 0, false, 0, 0);
}

BOOL CMainFrame::OpenPVTReport() { return OpenReport(kPVTReportTitle); }
BOOL CMainFrame::OpenRelPermReport() { return OpenReport(kRelPermReportTitle); }
BOOL CMainFrame::OpenProductionReport() { return OpenReport(kProductionReportTitle); }
BOOL CMainFrame::OpenPressureReport() { return OpenReport(kPressureReportTitle); }

void CMainFrame::CloseCaseWindows(CVornCase* pCase) {
  // The frames go now, each once (a split frame holds two of the case's views).
  std::vector<CFrameWnd*> frames;
  for (CView* view : ProjectViews()) {
    const auto* window = dynamic_cast<const ICaseWindow*>(view);
    CFrameWnd* frame = view->GetParentFrame();
    if (window && frame && window->GetWindowCase() == pCase && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
      frames.push_back(frame);
    }
  }
  for (CFrameWnd* frame : frames) frame->DestroyWindow();
}

void CMainFrame::RefreshChildTitles() {
  for (CMDIChildWnd* child : GetChildren()) {
    if (auto* titled = dynamic_cast<ITitledFrame*>(child)) titled->RebuildTitle();
  }
  OnUpdateFrameTitle(TRUE);
}

void CMainFrame::ActivateOutline() {
  for (CView* view : ProjectViews()) {
    const auto* projectView = dynamic_cast<const IProjectView*>(view);
    if (projectView && projectView->GetViewKind() == IProjectView::Kind::outline) {
      BringToTop(view);
      return;
    }
  }
}
