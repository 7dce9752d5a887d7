#include "analyses/plot_builder.h"

#include <algorithm>
#include <cmath>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "model/commands/case_analysis_commands.h"
#include "model/common/collected_messages.h"
#include "model/plotdata/default_annotation.h"
#include "model/plotdata/default_curve.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

constexpr double kAxisMargin = 1.15;

// While a sensitivity run is on, the case's aquifer getters return the study's a, rD, zD and
// J, put into the aquifer data's stored constants; the constants the user stored come back
// when the run ends, so a plot never changes the case's data.
class CSensitivityRun {
 public:
  CSensitivityRun(CVornCase& vornCase, CApparentOHIP& analysis, bool applies) : m_Case(vornCase) {
    const CSensitivityData& data = *analysis.GetSensitivity();
    if (!applies || !data.GetActive()) return;
    m_bOn = true;
    analysis.ApplySensitivity();
    CAquiferData& aquifer = m_Case.GetAquiferData();
    m_Saved = {aquifer.GetA(), aquifer.GetRD(), aquifer.GetZD(), aquifer.GetJ()};
    m_Case.SetSensitivityOverride(1);
    aquifer.SetA(data.GetA());
    aquifer.SetRD(data.GetRD());
    aquifer.SetZD(data.GetZD());
    aquifer.SetJ(data.GetJ());
  }
  ~CSensitivityRun() {
    if (!m_bOn) return;
    m_Case.SetSensitivityOverride(0);
    CAquiferData& aquifer = m_Case.GetAquiferData();
    aquifer.SetA(m_Saved.a);
    aquifer.SetRD(m_Saved.rD);
    aquifer.SetZD(m_Saved.zD);
    aquifer.SetJ(m_Saved.J);
  }
  CSensitivityRun(const CSensitivityRun&) = delete;
  CSensitivityRun& operator=(const CSensitivityRun&) = delete;

 private:
  struct Constants {
    double a, rD, zD, J;
  };
  CVornCase& m_Case;
  bool m_bOn = false;
  Constants m_Saved{};
};

void Fit(CApparentOHIP& analysis, CCurveObj* curve, EPlotFit fit) {
  if (fit == EPlotFit::kAnalysis) return;
  analysis.FitLine(curve, fit == EPlotFit::kIntercept ? TRUE : FALSE);
}

void SetDefaultAxes(const CVornCase& vornCase, const CAnalysisPlotRow& row, const CApparentOHIP& analysis,
                    const CCurveObj& curve, CApparentOHIPPlotData& data) {
  CPlotAxisData* x = data.GetXAxis();
  x->m_csTitle = AxisTitle(static_cast<UINT>(analysis.GetXAxisTitleId(0)), row.units.x, vornCase);
  x->SetScale(CPlotAxisData::kNumeric, 1, 0.0, AxisMaximum(curve.GetXMax()));
  CPlotAxisData* y = data.GetYAxis();
  y->m_csTitle = AxisTitle(static_cast<UINT>(analysis.GetYAxisTitleId()), row.units.y, vornCase);
  y->SetScale(CPlotAxisData::kNumeric, 1, 0.0, AxisMaximum(curve.GetYMax()));
}

CString InPlaceLine(UINT nameId, double value, const CString& unit) {
  return FormatString(" %s = %s %s", CStringEx::LoadStringS(nameId).GetString(), ResultNumber(value, 3).GetString(),
                      unit.GetString());
}

}  // namespace

void BuildAnalysisPlot(CVornCase& vornCase, const CAnalysisPlotRow& row, CApparentOHIPPlotData* data) {
  // The build's messages show once, after it.
  const vorn::model::CCollectedMessages messages;
  CApparentOHIP* analysis = GetOrCreateAnalysis(vornCase, row.kind);
  if (analysis == nullptr) return;
  CCurveObj* curve = CreateDefaultCurve(0);
  CGraphAnnotation* labels = data != nullptr ? CreateDefaultAnnotation(data->GetGraph()) : nullptr;
  {
    CSensitivityRun run(vornCase, *analysis, row.sensitivity);
    if (row.calculate) row.calculate(*analysis, curve, labels);
    Fit(*analysis, curve, row.fit);
  }
  if (data == nullptr) {
    delete curve;
    return;
  }
  data->SetAnalysisData(CAnalysisReference(vornCase, row.kind), curve, labels);
  data->SetTitle(row.titleId);
  SetDefaultAxes(vornCase, row, *analysis, *curve, *data);
  if (row.axes) row.axes(*analysis, *curve, *data);
  if (row.results) row.results(*analysis, vornCase, data->GetResultLines());
}

void RegisterAnalysisPlot(const CAnalysisPlotRow& row) {
  vorn::model::SetAnalysisPlotBuilder(
      row.kind, [row](CVornCase& vornCase, CApparentOHIPPlotData* data) { BuildAnalysisPlot(vornCase, row, data); });
}

CAnalysisPlotRegistration::CAnalysisPlotRegistration(std::initializer_list<CAnalysisPlotRow> rows) {
  for (const CAnalysisPlotRow& row : rows) RegisterAnalysisPlot(row);
}

CString GasUnit() { return vorn::model::ProjectVolumeUnit(CVornDoc::kGasVolume, 0); }
CString OilUnit() { return vorn::model::ProjectVolumeUnit(CVornDoc::kOilVolume, 0); }

CString OGIPLine(double value) { return InPlaceLine(IDS_OGIP, value, GasUnit()); }
CString OOIPLine(double value) { return InPlaceLine(IDS_OOIP, value, OilUnit()); }

CString ErrorLine(double error) {
  const CString number = ResultNumber(error, 1);
  const bool known = number != "??";
  return FormatString(" %s = %s%s", CStringEx::LoadStringS(IDS_ERROR).GetString(), number.GetString(),
                      known ? "%" : "");
}

double AxisMaximum(double largest) { return IsCurveValue(largest) ? kAxisMargin * largest : 1.0; }

CString ResultNumber(double value, int decimals, bool scientific) {
  if (!std::isfinite(value)) value = vorn::model::kNoValue;
  return CDouble::Format(value, decimals, 1, scientific ? 1 : 0);
}

void AppendInPlaceResults(CStringArray& lines, bool gas, double inPlace, double error) {
  lines.Add(gas ? OGIPLine(inPlace) : OOIPLine(inPlace));
  lines.Add(ErrorLine(error));
}

}  // namespace vorn::analyses
