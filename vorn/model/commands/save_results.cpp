// "Save Results": the in-place value, m ratio, Cf and aquifer constant of an analysis, shown
// and, on the user's OK, stored in the case.
#include <cmath>

#include "controls/double.h"
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/commands/analysis_results.h"
#include "model/case/case_modified.h"
#include "model/common/analysis_kind.h"
#include "model/common/numerics.h"
#include "model/checks/project_kind.h"
#include "model/case/project_views.h"
#include "model/prediction/sensitivity_data.h"
#include "model/case/vorn_case.h"
#include "vorn_checks_resources.h"

namespace vorn::model {

namespace {

constexpr const char* kNoResultsToSave = "This analysis has no results to save.";
constexpr const char* kNegativeMRatio = "\n\r\n\rCan not save results because mRatio is negative.";

using K = EAnalysisKind;

bool FindsCf(int kind) { return IsKindOneOf(kind, {K::kOGIPRoach, K::kOOIPSills}); }

// The kinds that leave m as it is: they fix it or ignore the gas cap.
bool KeepsM(int kind) {
  return IsKindOneOf(kind, {K::kApparentOOIPvsTime, K::kApparentOOIPvsVoidage, K::kOOIPHOMspec}) ||
         IsKindBetween(kind, K::kOOIPHOMspecUAqData, K::kOOIPUTehraniMspec);
}

double InPlaceValue(int kind, const IAnalysisResults& analysis, IResultsEngine& engine) {
  if (IsKindOneOf(kind, {K::kApparentOGIPvsTime, K::kApparentOGIPvsVoidage, K::kOGIPHOUfromAqData, K::kOGIPUHO,
                         K::kApparentOOIPvsTime, K::kApparentOOIPvsVoidage, K::kOHIPHO, K::kOOIPHOUspec, K::kOOIPUHO,
                         K::kOOIPHOMspecUAqData, K::kOOIPUHOMspec}))
    return analysis.GetIntercept();
  if (kind == KindId(K::kOGIPPoverZ)) return Quotient(-analysis.GetIntercept(), analysis.GetSlope());
  if (FindsCf(kind)) return Quotient(1.0, analysis.GetSlope());
  if (kind == KindId(K::kOGIPPoverZWaterOut)) return engine.GetOGIPEstimate();
  return analysis.GetSlope();
}

double MRatio(int kind, double inPlace, const IAnalysisResults& analysis, CVornCase& vornCase) {
  if (IsKindOneOf(kind, {K::kOHIPHO, K::kOHIPTehrani})) {
    CPVTData& pvt = vornCase.GetPVTData();
    const double pi = vornCase.GetReservoirData().GetInitialPressure();
    const double gas = kind == KindId(K::kOHIPHO) ? analysis.GetSlope() : analysis.GetSecondInPlace();
    return Quotient(gas * pvt.GetBg(pi), inPlace * pvt.GetBo(pi));
  }
  if (IsKindBetween(kind, K::kOOIPHOMspecUAqData, K::kOOIPUTehraniMspec)) return vornCase.GetMRatio();
  if (IsKindOneOf(kind, {K::kOHIPTehraniUspec, K::kOHIPUTehrani})) return analysis.GetMResult();
  return 0.0;
}

// A result that is not a finite number (a fit gone wrong) counts as no value: shown as "??".
double Known(double value) { return std::isfinite(value) ? value : kNoValue; }

CString Fixed3(double value) { return CDouble::Format(value, 3, 1, 0); }

CString CfLine(double cf) { return FormatString("\n\rCf = %s (1/MMpsi)", Fixed3(cf * 1000000.0).GetString()); }

}  // namespace

BOOL SaveResults(CVornCase& vornCase, int kind, IResultsEngine& engine) {
  auto* analysis = dynamic_cast<IAnalysisResults*>(vornCase.GetAnalysis(kind));
  if (analysis != nullptr && analysis->SaveOwnResults()) return FALSE;
  if (analysis == nullptr) {
    AfxMessageBox(kNoResultsToSave, MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }

  const bool blackOil = IsBlackOilProject();
  const double inPlace = Known(InPlaceValue(kind, *analysis, engine));
  const double u = Known(engine.GetAnalysisAquiferU(*analysis, kind));
  const double m = Known(MRatio(kind, inPlace, *analysis, vornCase));
  const double cf = FindsCf(kind) ? Known(analysis->GetCfResult()) : 0.0;

  const CString name = CStringEx::LoadStringS(blackOil ? IDS_OOIP : IDS_OGIP);
  const CString value = Fixed3(inPlace);
  const CString unit = ProjectVolumeUnit(blackOil ? CVornDoc::kOilVolume : CVornDoc::kGasVolume, 1);
  CString text = FormatString("Save following analysis results\n\rfor case %s?\n\r\n\r%s = %s %s", vornCase.GetName(),
                              name.GetString(), value.GetString(), unit.GetString());
  const bool savesM = HasGasCapProject() && !KeepsM(kind);
  // A value the fit could not give (a failed fit, a zero slope) is shown, never stored; an m
  // that is neither shown nor stored holds nothing back.
  bool forbidden = !HasValue(inPlace) || (savesM && !HasValue(m)) || (FindsCf(kind) && !HasValue(cf));

  CReservoirData& rock = vornCase.GetReservoirData();
  const bool cfByCorrelation = rock.GetCfType() == CReservoirData::kCfConstant && rock.GetCfCorrelation() != 0;
  if (FindsCf(kind)) {
    const CString results =
        FormatString("Analysis results:\n\r\n\r%s = %s %s", name.GetString(), value.GetString(), unit.GetString());
    if (rock.GetCfType() == CReservoirData::kCfVariable) {
      text = results + CfLine(cf) + "\n\r\n\r" + CStringEx::LoadStringS(IDS_VARIABLE_CF_NOT_SAVED);
      forbidden = true;
    } else if (cfByCorrelation) {
      CString question = CStringEx::LoadStringS(IDS_REPLACE_CORRELATION_CF);
      question.Replace("%1", Fixed3(rock.GetConstantCf() * 1000000.0));
      text = results + CfLine(cf) + "\n\r\n\r" + question;
    } else {
      text += CfLine(cf);
    }
  }
  if (savesM) {
    text += FormatString("\n\rm Ratio = %s", Fixed3(m).GetString());
    if (m < 0.0) {
      text += kNegativeMRatio;
      forbidden = true;
    }
  }

  if (forbidden) {
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return FALSE;

  if (blackOil) {
    vornCase.SetInitialOOIP(inPlace);
    if (savesM) vornCase.SetMRatio(m);
  } else {
    vornCase.SetInitialOGIP(inPlace);
  }
  if (FindsCf(kind)) {
    rock.SetConstantCf(cf);
    if (cfByCorrelation) rock.SetCfCorrelation(0);
  }
  StoreAnalysisAquifer(vornCase, u, analysis->GetSensitivity());
  return TRUE;
}

void StoreAnalysisAquifer(CVornCase& vornCase, double u, const CSensitivityData* sensitivity) {
  CPredictionData& prediction = vornCase.GetPredictionData();
  prediction.SetUAnalysis(u);
  if (sensitivity != nullptr && sensitivity->GetActive()) {
    prediction.SetAAnalysis(sensitivity->GetA());
    prediction.SetRDAnalysis(sensitivity->GetRD());
    prediction.SetZDAnalysis(sensitivity->GetZD());
    prediction.SetJAnalysis(sensitivity->GetJ());
  }
  prediction.SetAquiferData(1);
  MarkCaseModified(vornCase, 1);
  if (prediction.GetResultCurve() != nullptr) UpdateCaseWindows(vornCase);
}

}  // namespace vorn::model
