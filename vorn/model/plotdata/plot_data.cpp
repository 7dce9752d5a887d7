#include "model/plotdata/plot_data.h"

#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "model/case/vorn_case.h"

CAnalysisReference::CAnalysisReference(const CVornCase& vornCase, int kind)
    : m_dwCaseId(vornCase.GetCaseId()), m_nKind(kind) {}

CVornCase* CAnalysisReference::GetCase() const { return m_dwCaseId != 0 ? CVornCase::FindById(m_dwCaseId) : nullptr; }

ICaseAnalysis* CAnalysisReference::Find() const {
  const CVornCase* vornCase = GetCase();
  return vornCase != nullptr ? vornCase->GetAnalysis(m_nKind) : nullptr;
}

void CPlotAxisData::SetScale(int type, int fixed, double minimum, double maximum) {
  m_nType = type;
  m_nFixed = fixed;
  m_dMinimum = minimum;
  m_dMaximum = maximum;
}

CPlotData::CPlotData(CGraphObject* graph) : m_pGraph(graph) {}

CPlotData::~CPlotData() {
  if (!m_nOwnsContents) return;
  // A builder may add a null curve where there was nothing to draw: the curves after it are
  // owned all the same.
  for (CCurveObj* curve : m_Curves) delete curve;
}

void CPlotData::SetTitle(UINT stringId) {
  CString text;
  text.LoadString(stringId);
  text.Replace("%1", "Plot");
  m_csTitle = text;
}

CCurveObj* CPlotData::GetCurve(int i) const {
  return i >= 0 && i < GetCurveCount() ? m_Curves[static_cast<std::size_t>(i)] : nullptr;
}

CGraphAnnotation* CPlotData::GetAnnotation(int i) const {
  return i >= 0 && i < GetAnnotationCount() ? m_Annotations[static_cast<std::size_t>(i)] : nullptr;
}

CPlotAxisData* CPlotData::Axis(std::unique_ptr<CPlotAxisData>& slot, int index) {
  if (!slot) slot = std::make_unique<CPlotAxisData>();
  slot->m_nAxis = index;
  return slot.get();
}

void CPlotData::DeleteOwnedAnnotations() {
  if (!m_nOwnsContents) return;
  for (CGraphAnnotation* annotation : m_Annotations) delete annotation;
  m_Annotations.clear();
}

CApparentOHIPPlotData::~CApparentOHIPPlotData() { DeleteOwnedAnnotations(); }

void CApparentOHIPPlotData::SetAnalysisData(const CAnalysisReference& analysis, CCurveObj* curve,
                                            CGraphAnnotation* annotation) {
  m_Analysis = analysis;
  AddCurve(curve);
  AddAnnotation(annotation);
}

void CSensitivityPlotData::SetAnalysis(const CAnalysisReference& analysis, CCurveObj* curve) {
  m_Analysis = analysis;
  if (curve != nullptr) AddCurve(curve);
}

CPredictionPlotData::~CPredictionPlotData() { DeleteOwnedAnnotations(); }

void CPredictionPlotData::AddPredictionCurve(CPredictionData* prediction, CCurveObj* curve,
                                             CGraphAnnotation* annotation) {
  m_pPredictionData = prediction;
  AddCurve(curve);
  AddAnnotation(annotation);
}
