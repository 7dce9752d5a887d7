#include "shell/app/help_topics.h"

#include <cstring>
#include <set>

#include "model/case/case_window.h"
#include "plots/plot_dispatch.h"
#include "ui/dialog.h"
#include "ui/docview.h"
#include "ui/mdi.h"
#include "ui/propsheet.h"

namespace vorn::shell {

namespace {

struct CTemplateTopic {
  UINT templateId;
  const char* page;
};

// The dialog and page templates of the program's resources (vorn/resources/manifest.txt).
constexpr CTemplateTopic kTemplateTopics[] = {
    {100, "Introduction.htm"},        // about box
    {145, "ProjectOptions.htm"},      // Project Options
    {180, "Projects.htm"},            // start-up picker
    {200, "Projects.htm"},            // Select Case
    {173, "CaseProperties.htm"},      // Case Properties
    {161, "InitialHydrocarbons.htm"}, // Initial Hydrocarbons In Place
    {139, "ReservoirData.htm"},       // Initial Conditions
    {151, "ReservoirData.htm"},       // Compressibilities
    {198, "ReservoirData.htm"},       // Cw - Dodson Standing Correlation
    {199, "ReservoirData.htm"},       // Cf Correlation
    {187, "CfPressure.htm"},          // Variable Cf Data
    {175, "AquiferData.htm"},         // aquifer Options
    {196, "AquiferData.htm"},         // aquifer Data
    {197, "AquiferData.htm"},         // Visc Brine Correlation
    {141, "PVT.htm"},                 // PVT Options
    {143, "PVT.htm"},                 // Gas table
    {157, "PVT.htm"},                 // Oil table
    {159, "PVT.htm"},                 // Water table
    {174, "PVT.htm"},                 // Water correlation
    {188, "PVT.htm"},                 // Flash and differential
    {189, "PVT.htm"},                 // Oil correlation
    {190, "PVT.htm"},                 // Gas gravity
    {191, "PVT.htm"},                 // Gas composition
    {192, "PVT.htm"},                 // Tpc and Ppc specified
    {147, "ProductionHistory.htm"},   // History table
    {204, "ProductionHistory.htm"},   // Options
    {341, "ProductionHistory.htm"},   // Select Data Source
    {149, "PressureHistory.htm"},     // Pressure History
    {106, "WellData.htm"},            // PI Data
    {221, "WellData.htm"},            // Well Count
    {222, "WellData.htm"},            // Krg/Kro Data
    {223, "WellData.htm"},            // Options
    {224, "WellData.htm"},            // Viscosity Data
    {225, "WellData.htm"},            // FBHP History
    {184, "PoverZ.htm"},              // p/z Options
    {185, "PoverZ.htm"},              // p/z water-out Options
    {186, "PointSelection.htm"},      // Selection
    {193, "PlotWindows.htm"},         // curve Symbols
    {194, "PlotWindows.htm"},         // curve Data
    {195, "PlotWindows.htm"},         // curve Text
    {201, "Sensitivity.htm"},         // Sensitivities Options
    {202, "Sensitivity.htm"},         // Sensitivity parameters
    {208, "Prediction.htm"},          // Review/Prediction Options
    {209, "Prediction.htm"},          // Aquifer Data
    {211, "Prediction.htm"},          // Gas Cap Production
    {213, "Prediction.htm"},          // WOR Analysis
    {214, "Prediction.htm"},          // Pressure Analysis
    {215, "Prediction.htm"},          // DHPVI Analysis
    {216, "Prediction.htm"},          // Sweep Analysis
    {212, "MapSelection.htm"},        // Selection Method bar
};

// The analysis kinds by method (plots/plot_dispatch.cpp).
const char* AnalysisTopic(int kind) {
  switch (kind) {
    case 1: case 2: case 12: case 13:
      return "ApparentOHIP.htm";
    case 3: case 6:
      return "PoverZ.htm";
    case 5: case 30:
      return "Compressibility.htm";
    case 9: case 20: case 25:
      return "CARET.htm";
    case 8: case 11: case 17: case 19: case 22: case 24: case 27: case 28: case 29:
      return "Tehrani.htm";
    default:
      return "HavlenaOdeh.htm";
  }
}

// A plain plot view shows a review plot (by its plot id) or a prediction plot (kinds 126 and up).
const char* PlotTopic(int id) { return id >= 126 ? "PredictionPlots.htm" : "ReviewPlots.htm"; }

struct CViewTopic {
  const char* viewClass;
  const char* page;  // null: by the id the view shows
};

constexpr CViewTopic kViewTopics[] = {
    {"CVornTreeView", "Outline.htm"},
    {"CVornEditView", "Log.htm"},
    // The plot views derived from CPlotView before their bases: the first the view is a kind of counts.
    {"CPoverZView", "PoverZ.htm"},
    {"CSensitivityPlotView", "Sensitivity.htm"},
    {"CApparentOHIPPlotView", nullptr},
    {"CAnalysisResultsView", nullptr},
    {"CPredictionPlotView", "PredictionPlots.htm"},
    {"CPlotView", nullptr},
    {"CVornReportView", "Reports.htm"},
    {"CVornRptListView", "Reports.htm"},
    {"CMapSelView", "MapSelection.htm"},
};

bool IsKindOf(const CObject* object, const char* className) {
  for (const CRuntimeClass* c = object ? object->GetRuntimeClass() : nullptr; c; c = c->m_pBaseClass) {
    if (c->m_lpszClassName && std::strcmp(c->m_lpszClassName, className) == 0) return true;
  }
  return false;
}

CString TopicOfView(CView* view) {
  if (!view) return CString();
  const auto* shown = dynamic_cast<const vorn::model::ICaseWindow*>(view);
  const int id = shown ? shown->GetWindowId() : 0;
  for (const CViewTopic& entry : kViewTopics) {
    if (IsKindOf(view, entry.viewClass)) return HelpTopicOfView(entry.viewClass, id);
  }
  return CString();
}

}  // namespace

CString HelpTopicOfTemplate(UINT templateId) {
  for (const CTemplateTopic& entry : kTemplateTopics) {
    if (entry.templateId == templateId) return CString(entry.page);
  }
  return CString();
}

CString HelpTopicOfView(const char* viewClass, int windowId) {
  if (!viewClass) return CString();
  for (const CViewTopic& entry : kViewTopics) {
    if (std::strcmp(entry.viewClass, viewClass) != 0) continue;
    if (entry.page) return CString(entry.page);
    if (std::strcmp(viewClass, "CPlotView") == 0) return CString(PlotTopic(windowId));
    return CString(AnalysisTopic(windowId));
  }
  return CString();
}

CString HelpTopicOfWindow(CWnd* window) {
  for (CWnd* wnd = window; wnd; wnd = wnd->GetParent()) {
    if (auto* sheet = dynamic_cast<CPropertySheet*>(wnd)) {
      if (CPropertyPage* page = sheet->GetActivePage()) {
        if (CString topic = HelpTopicOfTemplate(page->GetTemplateID()); !topic.IsEmpty()) return topic;
      }
    } else if (auto* dialog = dynamic_cast<CDialog*>(wnd)) {
      if (CString topic = HelpTopicOfTemplate(dialog->GetTemplateID()); !topic.IsEmpty()) return topic;
    } else if (auto* view = dynamic_cast<CView*>(wnd)) {
      if (CString topic = TopicOfView(view); !topic.IsEmpty()) return topic;
    } else if (auto* main = dynamic_cast<CMDIFrameWnd*>(wnd)) {
      CMDIChildWnd* child = main->MDIGetActive();
      if (CString topic = child ? TopicOfView(child->GetActiveView()) : CString(); !topic.IsEmpty()) return topic;
    } else if (auto* frame = dynamic_cast<CFrameWnd*>(wnd)) {
      if (CString topic = TopicOfView(frame->GetActiveView()); !topic.IsEmpty()) return topic;
    }
  }
  return CString(kIntroductionTopic);
}

std::vector<CString> NamedHelpTopics() {
  std::set<CString> pages{CString(kIntroductionTopic)};
  for (const CTemplateTopic& entry : kTemplateTopics) pages.insert(CString(entry.page));
  for (const CViewTopic& entry : kViewTopics) {
    if (entry.page) pages.insert(CString(entry.page));
  }
  for (int kind = 1; kind <= 30; ++kind) pages.insert(CString(AnalysisTopic(kind)));
  for (int id : {12, 126}) pages.insert(CString(PlotTopic(id)));
  return {pages.begin(), pages.end()};
}

}  // namespace vorn::shell
