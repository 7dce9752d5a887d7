// The graph's dialog launchers: each runs its dialog over copies of the settings with this
// library as the current resource module, and writes back only on OK.
#include "core/resources.h"
#include "gdi/dc.h"
#include "graph/graph_dialogs.h"
#include "graph/graph_object.h"
#include "ui/windc.h"

using namespace torvix;

namespace {

HINSTANCE GraphResources() { return FindResourceModule("torvix32"); }

}  // namespace

int CGraphObject::DisplayTitleDialog() {
  CResourceModuleScope resources(GraphResources());
  CTitleDialog dialog(m_Window.Title, nullptr);
  for (int i = 0; i < kTitleLines; ++i) dialog.m_bEnable[i] = m_TitleEditable[i];
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    for (int i = 0; i < kTitleLines; ++i) {
      SaveTitleLineFields(TitleLineFields{dialog.m_csLine[i], dialog.m_bHide[i]}, dialog.m_Title[i], m_Window.Title[i]);
    }
  }
  return result;
}

int CGraphObject::DisplayAxisDialog(int axis) {
  CResourceModuleScope resources(GraphResources());
  CAxisDialog dialog(axis, &m_Axis[axis], nullptr);
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) m_Axis[axis] = dialog.m_Axis;
  return result;
}

int CGraphObject::DisplayAxisTitleDialog(int axis) {
  CResourceModuleScope resources(GraphResources());
  CAxisTitleDialog dialog(axis, &m_Axis[axis], nullptr);
  dialog.m_bHideControlCodes = m_HideControlCodes;
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    const AxisTitleFields fields{dialog.m_csTitle, dialog.m_nOrientation, dialog.m_bHide};
    SaveAxisTitleFields(fields, dialog.m_Axis.Title, m_Axis[axis].Title);
  }
  return result;
}

int CGraphObject::BackgroundColorDlg(CWnd* parent) {
  CGraphColorDialog dialog(m_Window.BackgroundColor, 0, parent);
  if (dialog.DoModal() != IDOK) return 0;
  m_Window.BackgroundColor = dialog.GetColor();
  for (CAnnotationArray* annotations : {&m_GraphAnnotations, &m_PlotAnnotations}) {
    for (int i = 0; i < annotations->GetSize(); ++i) {
      if (CGraphAnnotation* annotation = annotations->GetAt(i)) annotation->SetAllBackgroundColor(m_Window.BackgroundColor);
    }
  }
  return 1;
}

int CGraphObject::LegendDlg(CWnd* parent) {
  CResourceModuleScope resources(GraphResources());
  const CLegend& legend = m_Window.Legend;
  CLegendDlg dialog(&legend.m_lfFont, legend.m_bFloat, !legend.m_bShow, legend.m_nDisplay, legend.m_bShowAnnotations,
                    legend.m_crColor, parent);
  dialog.m_bDisplayEnabled = m_LegendDisplayEnabled;
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    SaveLegendFields(dialog.m_fields, m_Window.Legend);
    if (parent && parent->GetSafeHwnd()) {
      CClientDC dc(parent);
      CalcGeometry(&dc);
    }
  }
  return result;
}

int CGraphObject::ResultsDlg(CWnd* parent) {
  CResourceModuleScope resources(GraphResources());
  CResultsDlg dialog(&m_ResultsWnd.m_lfFont, !m_ResultsWnd.m_bShow, parent);
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    if (parent && parent->GetSafeHwnd()) {
      CClientDC dc(parent);
      SaveResultsFields(dialog.m_fields, dc.GetDeviceCaps(LOGPIXELSY), m_ResultsWnd);
      CalcGeometry(&dc);
    } else {
      SaveResultsFields(dialog.m_fields, 96, m_ResultsWnd);
    }
  }
  return result;
}
