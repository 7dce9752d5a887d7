// The results summaries of the reports: the lines every summary shows and the gas results.
#include <cmath>

#include "analyses/apparent_ohip.h"
#include "analyses/in_place_cf.h"
#include "analyses/plot_builder.h"
#include "analyses/pz_analysis.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/guarded_quotient.h"
#include "model/common/numerics.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace vorn::analyses {

CReportLine LineOf(const CApparentOHIP& analysis) {
  return CReportLine{analysis.GetSlope(), analysis.GetIntercept(), analysis.GetError()};
}

int PointsExcluded(const CApparentOHIP& analysis) {
  int excluded = 0;
  for (int i = 0; i < analysis.GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *analysis.GetStep(i);
    if (!step.eligible || !step.selected) ++excluded;
  }
  return excluded;
}

void BeginResultsSummary(CBandedReport& writer, const CApparentOHIP& analysis, const CReportLine& line,
                         const CSummaryForm& form) {
  writer.BeginSection(form.templateId, "Results");
  writer.Set("YValues", AxisTitleText(static_cast<UINT>(analysis.GetYAxisTitleId())));
  writer.Set("XValues", AxisTitleText(static_cast<UINT>(analysis.GetXAxisTitleId(0))));
  writer.Set("PTX", PointsExcluded(analysis));
  if (form.slopeRow) {
    writer.Set("SlopeTitle", LoadText(IDS_SLOPE));
    // A level line (the volume the same at every point) has no finite inverse slope: said so
    // in words rather than as the no-value text a failed fit shows.
    const bool level = vorn::model::HasValue(line.slope) && vorn::model::IsZeroDivisor(line.slope);
    writer.Set("Slope", level ? CString("none") : ResultNumber(vorn::model::QuotientOfValues(1.0, line.slope), 4, true));
    writer.Set("SlopeUnits",
               level ? CString("(level line)") : FormatString("(1/%s)", UnitText(form.volumeKind, false).GetString()));
  } else {
    for (const char* field : {"SlopeTitle", "Slope", "SlopeUnits"}) writer.Set(field, CString(kBlankText));
  }
  writer.Set("Error", ResultNumber(line.error, form.errorDecimals));
}

}  // namespace vorn::analyses

namespace {

using vorn::analyses::kBlankText;
using vorn::analyses::LoadText;
using vorn::analyses::ResultNumber;
using vorn::model::EAnalysisKind;
using vorn::model::HasValue;
using vorn::model::KindId;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;

constexpr UINT kTemplate = IDR_TPL_GAS_RESULTS;
constexpr double kPerMillion = 1000000.0;

using vorn::analyses::GasUnit;

// A value of the case's PVT data for a total gas; no value for a gas that has none.
template <class Get>
double OfTotalGas(CVornCase* vornCase, double g, Get get) {
  if (vornCase == nullptr || !HasValue(g) || !std::isfinite(g)) return kNoValue;
  return get(vornCase->GetPVTData(), g);
}

double Scaled(double value) { return vorn::model::ProductOfValues(value, kPerMillion); }

}  // namespace

CApparentOGIPResultsReportSection::CApparentOGIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis,
                                                                     CBandedReport* writer, int slopeRow)
    : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer), m_nSlopeRow(slopeRow) {
  if (analysis != nullptr) m_Line = vorn::analyses::LineOf(*analysis);
}

double CApparentOGIPResultsReportSection::GetOGIP() const {
  const bool roach = m_pAnalysis != nullptr && m_pAnalysis->GetAnalysisType() == KindId(EAnalysisKind::kOGIPRoach);
  return roach ? m_Line.slope : m_Line.intercept;
}

double CApparentOGIPResultsReportSection::GetOGIPResidue() const {
  return OfTotalGas(m_pCase, GetOGIP(), [](const CPVTData& pvt, double g) { return pvt.GetDryGas(g); });
}

double CApparentOGIPResultsReportSection::GetOCIP() const {
  return OfTotalGas(m_pCase, GetOGIP(), [](const CPVTData& pvt, double g) { return pvt.GetCondensate(g); });
}

void CApparentOGIPResultsReportSection::Write() {
  if (m_pCase == nullptr || m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  CBandedReport& writer = *m_pWriter;
  vorn::analyses::BeginResultsSummary(writer, *m_pAnalysis, m_Line, {kTemplate, m_nSlopeRow != 0, CVornDoc::kGasVolume, 1});

  const auto* poverZ = dynamic_cast<const COGIPPoverZ*>(m_pAnalysis);
  if (poverZ != nullptr && m_pAnalysis->GetAnalysisType() == COGIPPoverZ::kFitKind &&
      m_pCase->GetPiOption() == CVornCase::kPiFromRegression) {
    writer.BeginSection(kTemplate, "Pi");
    // Only a Pi a fit found: a failed fit leaves the estimate where it started.
    writer.SetNumberText("Pi", ResultNumber(poverZ->GetFittedPi(), 0));
    writer.EndSection();
  } else {
    WriteInPlace();
  }
  writer.EndSection();
}

void CApparentOGIPResultsReportSection::WriteInPlace() const {
  CBandedReport& writer = *m_pWriter;
  const bool dry = vorn::model::ProjectReservoirType() == CVornDoc::kDryGas;
  const CString blank(kBlankText);
  writer.BeginSection(kTemplate, "OGIP");
  writer.Set("OGIPTitle", LoadText(dry ? IDS_OGIP : IDS_OGIP_TOTAL));
  writer.Set("OGIP", ResultNumber(GetOGIP(), 3));
  writer.Set("OGIPUnits", GasUnit());
  writer.Set("OGIPResTitle", dry ? blank : LoadText(IDS_OGIP_RESIDUE));
  writer.Set("OGIPRes", dry ? blank : ResultNumber(GetOGIPResidue(), 3));
  writer.Set("OGIPResUnits", dry ? blank : GasUnit());
  writer.Set("OCIPTitle", dry ? blank : LoadText(IDS_OCIP));
  writer.Set("OCIP", dry ? blank : ResultNumber(GetOCIP(), 3));
  writer.Set("OCIPUnits", dry ? blank : vorn::analyses::UnitText(CVornDoc::kOilVolume, false));
  writer.EndSection();

  const auto* roach = dynamic_cast<const CInPlaceCfAnalysis*>(m_pAnalysis);
  if (roach == nullptr || roach->GetAnalysisType() != KindId(EAnalysisKind::kOGIPRoach)) return;
  writer.BeginSection(kTemplate, "Roach");
  writer.Set("CfVal", ResultNumber(Scaled(roach->GetCf()), 3, true));
  writer.Set("ErVal", ResultNumber(HasValue(m_Line.intercept) ? Scaled(-m_Line.intercept) : kNoValue, 3, true));
  writer.EndSection();
}

double COGIPPoverZResultsSection::GetOGIP() const {
  const double ogip = QuotientOfValues(-GetLine().intercept, GetLine().slope);
  return HasValue(GetLine().intercept) && std::isfinite(ogip) ? ogip : kNoValue;
}
