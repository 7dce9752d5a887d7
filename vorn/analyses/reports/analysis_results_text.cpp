#include "analyses/reports/analysis_results_text.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "analyses/tehrani_analysis.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/analysis_kind.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

using vorn::model::EAnalysisKind;
using vorn::model::HasValue;
using vorn::model::KindId;

constexpr UINT kTemplate = IDR_TPL_ANALYSIS_RESULTS;

CString Unit(int volumeKind) { return UnitText(volumeKind, false); }

void WriteBand(CBandedReport& writer, const char* band, const char* field, double value, const CString& units) {
  writer.BeginSection(kTemplate, band);
  writer.Set(field, FixedText(value, 3));
  writer.Set("Units", units);
  writer.EndSection();
}

// m = G Bg(Pi) / (N Bo(Pi)); no value where a factor has none or the divisor is zero.
double MRatioOf(CVornCase& vornCase, double ooip, double ogip) {
  if (!HasValue(ooip) || !HasValue(ogip)) return kNoValue;
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  CPVTData& pvt = vornCase.GetPVTData();
  return vorn::model::QuotientOfValues(ogip * pvt.GetBg(pi), ooip * pvt.GetBo(pi));
}

double SecondCoefficientOf(const CApparentOHIP& analysis) {
  const auto* tehrani = dynamic_cast<const CTehraniAnalysis*>(&analysis);
  return tehrani != nullptr ? tehrani->GetSecondCoefficient() : kNoValue;
}

void WriteInPlace(CBandedReport& writer, CVornCase& vornCase, const CApparentOHIP& analysis, int kind) {
  const CString gas = Unit(CVornDoc::kGasVolume);
  const CString oil = Unit(CVornDoc::kOilVolume);
  const double slope = analysis.GetSlope();
  if (kind == KindId(EAnalysisKind::kOGIPUTehrani)) {
    WriteBand(writer, "OGIP", "OGIP", slope, gas);
    return;
  }
  WriteBand(writer, "OOIP", "OOIP", slope, oil);
  if (kind == KindId(EAnalysisKind::kOHIPTehrani)) {
    const double ogip = SecondCoefficientOf(analysis);
    const CString units = FormatString("%s (%s %s %s)", gas.GetString(), LoadText(IDS_MRATIO).GetString(),
                                       FixedText(MRatioOf(vornCase, slope, ogip), 4).GetString(),
                                       LoadText(IDS_RB_PER_RB).GetString());
    WriteBand(writer, "OGIP", "OGIP", ogip, units);
  } else if (kind == KindId(EAnalysisKind::kOOIPUTehraniMspec)) {
    const double ogip = HasValue(slope) ? vorn::model::GetGasCapGasInPlace(vornCase, slope) : kNoValue;
    WriteBand(writer, "OGIP", "OGIP", ogip, gas);
  } else if (kind == KindId(EAnalysisKind::kOHIPTehraniUspec) || kind == KindId(EAnalysisKind::kOHIPUTehrani)) {
    WriteBand(writer, "OGIP", "OGIP", analysis.GetIntercept(), gas);
  }
}

}  // namespace

void WriteAnalysisResults(CBandedReport& writer, CVornCase* vornCase, const CApparentOHIP* analysis,
                          const CAnalysisResultsPane& pane) {
  writer.SetDisplayHeader(0);
  if (vornCase == nullptr || CString(vornCase->GetName()).IsEmpty()) return;
  const CVornDoc* doc = GetProjectDoc();
  writer.BeginSection(kTemplate, "Title");
  writer.Set("CaseName", FormatString("%s / %s", doc != nullptr ? doc->GetReservoirName().GetString() : "",
                                      CString(vornCase->GetName()).GetString()));
  CString name = LoadText(pane.titleId);
  name.Replace("%1", LoadText(IDS_ANALYSIS));
  writer.Set("ReportName", name);
  writer.Set("ResData", FormatString("%s / %s", doc != nullptr ? doc->GetReservoirTypeName().GetString() : "",
                                     vornCase->GetAquiferData().GetDescription().GetString()));
  writer.EndSection();
  if (analysis != nullptr) {
    WriteInPlace(writer, *vornCase, *analysis, pane.kind);
    if (vornCase->GetAquiferData().IsActive()) {
      writer.BeginSection(kTemplate, "AquiferU");
      const double u = vorn::model::GetAnalysisAquiferU(*vornCase, analysis, pane.kind);
      writer.Set("U", FormatString("%s %s", ScientificText(u, 3).GetString(),
                                   vornCase->GetAquiferData().GetConstantUnits().GetString()));
      writer.EndSection();
    }
  }
  writer.BeginSection(kTemplate, "Error");
  writer.Set("Error", FixedText(analysis != nullptr ? analysis->GetError() : kNoValue, 3));
  writer.EndSection();
  if (!pane.sensitivity) {
    writer.BeginSection(kTemplate, pane.kind == KindId(EAnalysisKind::kOHIPTehrani) ? "NoPlotOrSensitivity" : "NoPlot");
    writer.EndSection();
  }
}

}  // namespace vorn::analyses
