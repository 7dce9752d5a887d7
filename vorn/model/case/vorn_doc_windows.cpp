// Which windows of the project no longer fit after the gas cap, the fluids in place or a
// case's aquifer changed, and how each kind of window is closed.
#include "model/prediction/prediction_data.h"
#include "model/case/case_window.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

#include "core/messages.h"

namespace {

using Kind = IProjectView::Kind;

// What decides whether an analysis window of a kind still applies.
struct CAquiferRuleInputs {
  bool blackOil;       // O
  bool gasCap;         // C
  bool aquifer;        // A: the case's aquifer is active
  bool aquiferModel;   // M: with a model of its own
};

bool IsPlotView(Kind kind) {
  return kind == Kind::plot || kind == Kind::sensitivityPlot || kind == Kind::apparentOHIPPlot;
}

// Whether a window of analysis kind k closes after an aquifer change. Kind 0 closes only
// sensitivity plots, 30 only plot windows, 156 to 163 only prediction plots.
bool ClosesAfterAquiferChange(int k, Kind view, const CAquiferRuleInputs& in) {
  const bool O = in.blackOil;
  const bool C = in.gasCap;
  const bool A = in.aquifer;
  const bool M = in.aquiferModel;
  switch (k) {
    case 0: return view == Kind::sensitivityPlot;
    case 1: case 2: return O;
    case 3: case 4: case 5: return O || A;
    case 6: case 7: case 8: return O || !A;
    case 9: case 10: case 11: return O || !M;
    case 12: case 13: return !O;
    case 30: if (view == Kind::report) return false; [[fallthrough]];
    case 14: return !O || C || A;
    case 15: case 16: case 17: return !O || !C || A;
    case 18: case 19: return !O || C || !A;
    case 20: case 21: case 22: return !O || C || !M;
    case 23: case 24: case 28: return !O || !C || !A;
    case 25: case 26: case 27: case 29: return !O || !C || !M;
    case 150: return (!O && !A) || (O && !C && !A);
    case 156: case 157: case 160: case 163: return view == Kind::predictionPlot && !O;
    default: return false;
  }
}

bool IsAquiferDependentReportKind(int k) { return (k >= 3 && k <= 11) || (k >= 14 && k <= 29) || k == 150; }

// A window that shows another case than the one whose aquifer changed stays as it is; one
// that names no case is judged by the changed case.
bool ShowsOtherCase(const IProjectView* view, const CVornCase* vornCase) {
  const auto* window = dynamic_cast<const vorn::model::ICaseWindow*>(view);
  return vornCase && window && window->GetWindowCase() && window->GetWindowCase() != vornCase;
}

}  // namespace

std::vector<IProjectView*> CVornDoc::ViewsOfKind(IProjectView::Kind kind) const {
  std::vector<IProjectView*> views;
  for (IProjectView* view : m_Views) {
    if (view->GetViewKind() == kind) views.push_back(view);
  }
  return views;
}

BOOL CVornDoc::HasPredictionPlotView() const { return !ViewsOfKind(Kind::predictionPlot).empty(); }

BOOL CVornDoc::HasApparentOHIPPlotView() const { return !ViewsOfKind(Kind::apparentOHIPPlot).empty(); }

BOOL CVornDoc::HasAnalysisWindows() const {
  for (const IProjectView* view : m_Views) {
    const Kind kind = view->GetViewKind();
    if (kind == Kind::sensitivityPlot || kind == Kind::apparentOHIPPlot || kind == Kind::predictionPlot ||
        kind == Kind::report) {
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CVornDoc::HasAquiferDependentWindows(const CVornCase* vornCase) const {
  for (const IProjectView* view : m_Views) {
    if (ShowsOtherCase(view, vornCase)) continue;
    const int k = view->GetAnalysisKind();
    switch (view->GetViewKind()) {
      case Kind::apparentOHIPPlot:
        if (k != IProjectView::kNoKind && k != 1 && k != 2 && k != 12 && k != 13) return TRUE;
        break;
      case Kind::predictionPlot:
        if (k == 150) return TRUE;
        break;
      case Kind::report:
        if (IsAquiferDependentReportKind(k)) return TRUE;
        break;
      default:
        break;
    }
  }
  return FALSE;
}

void CVornDoc::CloseGasCapDependentWindows() {
  for (IProjectView* view : ViewsOfKind(Kind::sensitivityPlot)) {
    if (HasView(view)) view->DestroyFrame();
  }
  for (IProjectView* view : ViewsOfKind(Kind::apparentOHIPPlot)) {
    if (HasView(view)) view->PostCloseToView();
  }
  for (const Kind kind : {Kind::predictionPlot, Kind::report}) {
    for (IProjectView* view : ViewsOfKind(kind)) {
      if (HasView(view)) view->DestroyFrame();
    }
  }
}

void CVornDoc::CloseFluidInPlaceDependentWindows() {
  const bool blackOil = m_nReservoirType == kBlackOil;
  for (IProjectView* view : ViewsOfKind(Kind::predictionPlot)) {
    const CPredictionData* p = view->GetPredictionSettings();
    if (!p || !HasView(view)) continue;
    bool closes = false;
    switch (view->GetAnalysisKind()) {
      case 126: case 130: closes = p->GetPredictions() != 0; break;
      case 133: closes = p->GetHistory() != 0 || p->GetPredictions() != 0; break;
      case 157: closes = p->GetXAxis() == 1 || p->GetHistory() != 0 || p->GetPredictions() != 0; break;
      case 160: case 163: closes = blackOil; break;
      default: break;
    }
    if (closes) view->PostCloseToFrame();
  }
}

void CVornDoc::CloseAquiferDependentWindows(const CVornCase* vornCase, const CString& message) {
  if (!HasAquiferDependentWindows(vornCase)) return;
  AfxMessageBox(message, MB_OK);
  CAquiferRuleInputs in{};
  in.blackOil = m_nReservoirType == kBlackOil;
  in.gasCap = m_nGasCap != 0;
  in.aquifer = vornCase && vornCase->GetAquiferData().IsActive();
  in.aquiferModel = vornCase && vornCase->HasActiveAquiferModel();
  // Plot windows first, then prediction plots, then reports; views without a kind stay.
  std::vector<IProjectView*> plots;
  for (IProjectView* view : m_Views) {
    if (IsPlotView(view->GetViewKind()) && !ShowsOtherCase(view, vornCase)) plots.push_back(view);
  }
  for (IProjectView* view : plots) {
    const int k = view->GetAnalysisKind();
    if (!HasView(view) || k == IProjectView::kNoKind || !ClosesAfterAquiferChange(k, view->GetViewKind(), in)) {
      continue;
    }
    if (view->GetViewKind() == Kind::sensitivityPlot) {
      view->DestroyFrame();
    } else {
      view->PostCloseToView();
    }
  }
  for (const Kind kind : {Kind::predictionPlot, Kind::report}) {
    for (IProjectView* view : ViewsOfKind(kind)) {
      const int k = view->GetAnalysisKind();
      if (HasView(view) && k != IProjectView::kNoKind && !ShowsOtherCase(view, vornCase) &&
          ClosesAfterAquiferChange(k, kind, in)) {
        view->DestroyFrame();
      }
    }
  }
}
