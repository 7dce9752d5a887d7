#include "model/commands/case_analysis_commands.h"

#include <utility>

#include "controls/double.h"
#include "controls/stringex.h"
#include "model/commands/analysis_results.h"
#include "model/common/analysis_kind.h"
#include "model/common/collected_messages.h"
#include "model/engine/calc_state.h"
#include "model/plotdata/plot_builder_registry.h"
#include "model/checks/completeness_checks.h"
#include "model/checks/project_kind.h"
#include "model/case/vorn_case.h"
#include "vorn_checks_resources.h"

namespace vorn::model {

namespace {

// The kind of the flag word of the p/z analysis.
constexpr int kPoverZKind = KindId(EAnalysisKind::kOGIPPoverZ);

using K = EAnalysisKind;

template <class PlotData>
CPlotBuilderRegistry<PlotData>& Builders() {
  return CPlotBuilderRegistry<PlotData>::Instance();
}

IAnalysisResults* AnalysisOf(const CVornCase& vornCase, int kind) {
  return dynamic_cast<IAnalysisResults*>(vornCase.GetAnalysis(kind));
}

// The kinds with a sensitivity run: those that take U from the aquifer data or find it.
bool HasSensitivityRun(int kind) {
  return IsKindBetween(kind, K::kOGIPHOUfromAqData, K::kOGIPUTehrani) ||
         IsKindBetween(kind, K::kOOIPHOUspec, K::kOHIPUTehrani);
}

}  // namespace

void SetAnalysisPlotBuilder(int kind, AnalysisPlotBuilder builder) {
  Builders<CApparentOHIPPlotData>().Set(kind, std::move(builder));
}

void SetSensitivityPlotBuilder(int kind, SensitivityPlotBuilder builder) {
  Builders<CSensitivityPlotData>().Set(kind, std::move(builder));
}

void SetPredictionPlotBuilder(int kind, PredictionPlotBuilder builder) {
  Builders<CPredictionPlotData>().Set(kind, std::move(builder));
}

bool IsTehraniKind(int kind) {
  switch (kind) {
    case 11: case 17: case 22: case 27: case 28: case 29: return true;
    default: return false;
  }
}

BOOL FillAnalysisPlotData(CVornCase& vornCase, int kind, CApparentOHIPPlotData* data) {
  if (IsTehraniKind(kind)) {
    if (data != nullptr) return FALSE;
    // The window may ask before the analysis was ever made: then there is nothing to run.
    IAnalysisResults* analysis = AnalysisOf(vornCase, kind);
    if (analysis == nullptr) return FALSE;
    analysis->Calculate();
    return TRUE;
  }
  if (!IsAnalysisKindId(kind)) return FALSE;
  return Builders<CApparentOHIPPlotData>().Build(kind, vornCase, data) ? TRUE : FALSE;
}

BOOL FillSensitivityPlotData(CVornCase& vornCase, int kind, CSensitivityPlotData* data) {
  if (!HasSensitivityRun(kind)) return FALSE;
  // The runs' messages show once, after them.
  const CCollectedMessages messages;
  // The oil CARET kinds share the gas kind's builder.
  const int builderKind = IsKindOneOf(kind, {K::kOOIPCaret, K::kOOIPGasCapCaret}) ? KindId(K::kOGIPCaret) : kind;
  return Builders<CSensitivityPlotData>().Build(builderKind, vornCase, data) ? TRUE : FALSE;
}

BOOL FillPredictionPlotData(CVornCase& vornCase, int kind, CPredictionPlotData* data) {
  LoadStepConstants(vornCase);
  return Builders<CPredictionPlotData>().Build(kind, vornCase, data) ? TRUE : FALSE;
}

void UpdatePointSelection(CVornCase& vornCase, int kind, CCurveObj* curve, CGraphAnnotation* annotation) {
  IAnalysisResults* analysis = AnalysisOf(vornCase, kind);
  if (analysis == nullptr) return;
  analysis->StorePointSelection(curve, annotation);
  ApplyPiOption(vornCase);
}

void ApplyPiOption(CVornCase& vornCase) {
  const int option = vornCase.GetPiOption();
  if (option != CVornCase::kPiThroughInitial && option != CVornCase::kPiFromRegression) return;
  CPressure* first = vornCase.GetPressureArray().GetAt(0);
  if (first == nullptr) return;
  first->SetSelected(kPoverZKind, option == CVornCase::kPiThroughInitial ? 1 : 0);
}

BOOL HasAnalysisOptions(int kind) {
  if (kind == KindId(K::kOGIPPoverZ) || kind == KindId(K::kOGIPPoverZWaterOut) || HasSensitivityRun(kind)) return TRUE;
  switch (kind) {
    case 126: case 127: case 128: case 130: case 131: case 133: case 134: case 137: case 138:
    case 140: case 141: case 144: case 145: case 147: case 148: case 150: case 151: case 153:
    case 154: case 157: case 158: case 160: case 161: case 163: case 164:
      return TRUE;
    default:
      return FALSE;
  }
}

CString GetInPlaceText(const CVornCase& vornCase) {
  const bool oil = IsBlackOilProject();
  const CString name = CStringEx::LoadStringS(oil ? IDS_OOIP : IDS_OGIP);
  const double inPlace = oil ? vornCase.GetInitialOOIP() : vornCase.GetInitialOGIP();
  const CString unit = ProjectVolumeUnit(oil ? CVornDoc::kOilVolume : CVornDoc::kGasVolume, 1);
  // A volume no analysis has saved yet is said in words, not as its marker.
  CString text = IsMissingQuantity(inPlace)
                     ? FormatString("%s not yet calculated", name.GetString())
                     : FormatString("%s = %s %s", name.GetString(), CDouble::Format(inPlace, 3, 1, 0).GetString(),
                                    unit.GetString());
  if (HasGasCapProject()) {
    const double m = vornCase.GetMRatio();
    text += IsMissingEntry(m) ? CString("\n\rm Ratio not yet entered")
                              : FormatString("\n\rm Ratio = %s", CDouble::Format(m, 3, 1, 0).GetString());
  }
  return text;
}

}  // namespace vorn::model
