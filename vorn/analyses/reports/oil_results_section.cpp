// The oil results summaries: OOIP and the gas cap's gas.
#include "analyses/apparent_ohip.h"
#include "analyses/in_place_cf.h"
#include "analyses/plot_builder.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/engine/gas_in_place.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::kBlankText;
using vorn::analyses::LoadText;
using vorn::analyses::ResultNumber;
using vorn::model::EAnalysisKind;
using vorn::model::HasValue;
using vorn::model::IsKindOneOf;
using vorn::model::KindId;
using vorn::model::kNoValue;
using vorn::model::ProductOfValues;
using vorn::model::QuotientOfValues;

constexpr UINT kTemplate = IDR_TPL_OIL_RESULTS;
constexpr double kPerMillion = 1000000.0;

using vorn::analyses::GasUnit;
using vorn::analyses::OilUnit;

// "Bscf (mRatio 0.400 RB/RB)".
CString GasCapUnits(const CString& m) {
  return FormatString("%s (%s %s %s)", GasUnit().GetString(), LoadText(IDS_MRATIO).GetString(), m.GetString(),
                      LoadText(IDS_RB_PER_RB).GetString());
}

}  // namespace

CApparentOOIPResultsReportSection::CApparentOOIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis,
                                                                     CBandedReport* writer, int slopeRow)
    : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer), m_nSlopeRow(slopeRow) {
  if (analysis != nullptr) m_Line = vorn::analyses::LineOf(*analysis);
}

void CApparentOOIPResultsReportSection::WriteSummary(bool slopeRow, int errorDecimals) {
  vorn::analyses::BeginResultsSummary(*m_pWriter, *m_pAnalysis, m_Line,
                                      {kTemplate, slopeRow, CVornDoc::kOilVolume, errorDecimals});
}

void CApparentOOIPResultsReportSection::Write() {
  if (!CanWrite()) return;
  WriteSummary(m_nSlopeRow != 0, 1);
  WriteOOIPRows();
  WriteOGIPRows();
  const auto* sills = dynamic_cast<const CInPlaceCfAnalysis*>(m_pAnalysis);
  if (sills != nullptr && sills->GetAnalysisType() == KindId(EAnalysisKind::kOOIPSills)) {
    m_pWriter->BeginSection(kTemplate, "Sills");
    m_pWriter->Set("CfVal", ResultNumber(ProductOfValues(sills->GetCf(), kPerMillion), 3, true));
    m_pWriter->Set("ErVal",
                   ResultNumber(HasValue(m_Line.intercept) ? -m_Line.intercept * kPerMillion : kNoValue, 3, true));
    m_pWriter->EndSection();
  }
  m_pWriter->EndSection();
}

void CApparentOOIPResultsReportSection::WriteOOIPRows() {
  const bool slopeHoldsN = IsKindOneOf(m_pAnalysis->GetAnalysisType(), {EAnalysisKind::kOHIPTehraniUspec,
                                                                        EAnalysisKind::kOHIPUTehrani,
                                                                        EAnalysisKind::kOOIPSills});
  m_pWriter->Set("OOIPTitle", LoadText(IDS_OOIP));
  m_pWriter->Set("OOIP", ResultNumber(slopeHoldsN ? m_Line.slope : m_Line.intercept, 3));
  m_pWriter->Set("OOIPUnits", OilUnit());
}

void CApparentOOIPResultsReportSection::WriteOGIPRows() {
  if (!vorn::model::ProjectGasCap()) {
    for (const char* field : {"OGIPTitle", "OGIP", "OGIPUnits"}) m_pWriter->Set(field, CString(kBlankText));
    return;
  }
  // Kinds 28 and 29 found G themselves and keep it in the intercept.
  const bool interceptHoldsG =
      IsKindOneOf(m_pAnalysis->GetAnalysisType(), {EAnalysisKind::kOHIPTehraniUspec, EAnalysisKind::kOHIPUTehrani});
  const double n = m_Line.intercept;
  const double g = interceptHoldsG ? m_Line.intercept
                   : HasValue(n)   ? vorn::model::GetGasCapGasInPlace(*m_pCase, n)
                                   : kNoValue;
  m_pWriter->Set("OGIPTitle", LoadText(IDS_OGIP));
  m_pWriter->Set("OGIP", ResultNumber(g, 3));
  m_pWriter->Set("OGIPUnits", GasCapUnits(vorn::analyses::FixedText(m_pCase->GetMRatio(), 3)));
}

CApparentOHIPResultsReportSection::CApparentOHIPResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis,
                                                                     double ooip, double ogip, CBandedReport* writer)
    : CApparentOOIPResultsReportSection(vornCase, analysis, writer, 0), m_dOOIP(ooip), m_dOGIP(ogip) {}

void CApparentOHIPResultsReportSection::Write() {
  if (!CanWrite()) return;
  WriteSummary(false, 3);
  WriteOOIPRows();
  WriteOGIPRows();
  m_pWriter->EndSection();
}

void CApparentOHIPResultsReportSection::WriteOOIPRows() {
  m_pWriter->Set("OOIPTitle", LoadText(IDS_OOIP));
  m_pWriter->Set("OOIP", ResultNumber(m_dOOIP, 3));
  m_pWriter->Set("OOIPUnits", OilUnit());
}

void CApparentOHIPResultsReportSection::WriteOGIPRows() {
  if (!vorn::model::ProjectGasCap()) {
    for (const char* field : {"OGIPTitle", "OGIP", "OGIPUnits"}) m_pWriter->Set(field, CString(kBlankText));
    return;
  }
  // m = G Bg(Pi) / (N Bo(Pi)).
  CPVTData& pvt = m_pCase->GetPVTData();
  const double pi = m_pCase->GetReservoirData().GetInitialPressure();
  const double m = QuotientOfValues(ProductOfValues(m_dOGIP, pvt.GetBg(pi)), ProductOfValues(m_dOOIP, pvt.GetBo(pi)));
  m_pWriter->Set("OGIPTitle", LoadText(IDS_OGIP));
  m_pWriter->Set("OGIP", ResultNumber(m_dOGIP, 3));
  m_pWriter->Set("OGIPUnits", GasCapUnits(ResultNumber(m, 4)));
}
