#include "plots/sensitivity_plots.h"

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "analyses/tehrani_runs.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/checks/project_kind.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/default_curve.h"
#include "model/plotdata/plot_data.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/prediction_axes.h"
#include "plots/sensitivity_values.h"

namespace vorn::plots {

namespace {

using vorn::model::EAnalysisKind;
using vorn::model::KindId;

constexpr UINT kSensitivitiesTitle = 2421;
constexpr UINT kErrorTitle = 2228;
constexpr const char* kNoSecondParameter = "<none>";

// The varied constant with its unit: tD = a t with t in days; J in the aquifer's volume per psi
// and day; rD and zD are ratios.
CString ParameterTitle(const CVornCase& vornCase, const CString& name) {
  CString unit;
  switch (vorn::analyses::AquiferParameterOf(name)) {
    case vorn::analyses::EAquiferParameter::kA:
      unit = "1/days";
      break;
    case vorn::analyses::EAquiferParameter::kJ:
      unit = vornCase.GetAquiferData().GetProductivityIndexUnits();
      break;
    default:
      return name;
  }
  return CStringEx::FormatS("%s (%s)", name.GetString(), unit.GetString());
}

// What a run may change of the case and the analysis, put back when the run ends however it
// ends: the study (its current values and active curve), the analysis' line.
class CSensitivityRestore {
 public:
  explicit CSensitivityRestore(CApparentOHIP& analysis)
      : m_Analysis(analysis),
        m_Study(analysis.GetSensitivityData()),
        m_dSlope(analysis.GetSlope()),
        m_dIntercept(analysis.GetIntercept()),
        m_dError(analysis.GetError()) {}
  ~CSensitivityRestore() {
    m_Analysis.GetSensitivityData().Copy(m_Study);
    m_Analysis.SetLine(m_dSlope, m_dIntercept, m_dError);
  }
  CSensitivityRestore(const CSensitivityRestore&) = delete;
  CSensitivityRestore& operator=(const CSensitivityRestore&) = delete;

 private:
  CApparentOHIP& m_Analysis;
  CSensitivityData m_Study;
  double m_dSlope;
  double m_dIntercept;
  double m_dError;
};

// The analysis run as its window runs it; the plot build puts the study's values into the
// aquifer for the run only and gives the user's back.
void RunAnalysis(CVornCase& vornCase, int kind) {
  if (vorn::model::IsTehraniKind(kind)) {
    vorn::analyses::RunTehraniAnalysis(vornCase, kind);
  } else {
    vorn::model::FillAnalysisPlotData(vornCase, kind, nullptr);
  }
}

// The curve of one second value: the study's current values point the run at x and at the
// curve's value through its active curve.
CCurveObj* RunCurve(CVornCase& vornCase, CApparentOHIP& analysis, const std::vector<double>& xs, int curve) {
  CSensitivityData& study = analysis.GetSensitivityData();
  CCurveObj* result = CreateDefaultCurve(static_cast<int>(xs.size()));
  for (std::size_t w = 0; w < xs.size(); ++w) {
    study.SetParameter1Value(xs[w]);
    study.SetActiveCurve(curve);
    RunAnalysis(vornCase, analysis.GetAnalysisType());
    result->SetCurveData(static_cast<int>(w), xs[w], analysis.GetError());
  }
  result->SetName(study.GetParameterLabel(curve));
  return result;
}

int CaretKind() {
  if (!vorn::model::IsBlackOilProject()) return KindId(EAnalysisKind::kOGIPCaret);
  return vorn::model::HasGasCapProject() ? KindId(EAnalysisKind::kOOIPGasCapCaret) : KindId(EAnalysisKind::kOOIPCaret);
}

const bool registered = [] {
  for (int kind : kSensitivityKinds) {
    // The oil CARET kinds reach the gas kind's builder; the project's fluid names the kind.
    if (kind == KindId(EAnalysisKind::kOOIPCaret) || kind == KindId(EAnalysisKind::kOOIPGasCapCaret)) continue;
    vorn::model::SetSensitivityPlotBuilder(kind, [kind](CVornCase& vornCase, CSensitivityPlotData* data) {
      if (data == nullptr) return;
      BuildSensitivityPlot(vornCase, kind == KindId(EAnalysisKind::kOGIPCaret) ? CaretKind() : kind, *data);
    });
  }
  return true;
}();

}  // namespace

double RunSensitivityPoint(CVornCase& vornCase, CApparentOHIP& analysis, double x, double secondValue) {
  const CSensitivityRestore restore(analysis);
  CSensitivityData& study = analysis.GetSensitivityData();
  study.SetParameter1Value(x);
  study.SetCurveValue(0, secondValue);
  study.SetActiveCurve(0);
  RunAnalysis(vornCase, analysis.GetAnalysisType());
  return analysis.GetError();
}

void BuildSensitivityPlot(CVornCase& vornCase, int kind, CSensitivityPlotData& data) {
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(vornCase, kind);
  if (analysis == nullptr) return;
  const CAnalysisReference reference(vornCase, kind);
  const CSensitivityData study = analysis->GetSensitivityData();
  if (!study.GetActive()) {
    data.SetAnalysis(reference, nullptr);
    return;
  }
  const std::vector<double> xs = SensitivityRunValues(study.GetMin(), study.GetMax(), study.GetPoints());
  std::vector<CCurveObj*> curves;
  {
    const CSensitivityRestore restore(*analysis);
    curves.push_back(RunCurve(vornCase, *analysis, xs, 0));
    if (study.GetParameter2().CompareNoCase(kNoSecondParameter) != 0) {
      for (int j = 1; j <= study.GetCurves() && j < CSensitivityData::kCurveValues; ++j) {
        curves.push_back(RunCurve(vornCase, *analysis, xs, j));
      }
    }
  }
  data.SetAnalysis(reference, curves.front());
  for (std::size_t j = 1; j < curves.size(); ++j) data.AddCurve(curves[j]);
  for (CCurveObj* curve : curves) curve->ScaleCurve();
  data.SetTitle(kSensitivitiesTitle);
  CPlotAxisData* x = data.GetXAxis();
  x->m_csTitle = ParameterTitle(vornCase, study.GetParameter1());
  x->m_nType = kLogScale;
  // The fit's error is a coefficient of variation in percent.
  data.GetYAxis()->m_csTitle = CStringEx::FormatS("%s (%%)", CStringEx::LoadStringS(kErrorTitle).GetString());
}

}  // namespace vorn::plots
