#include "analyses/reports/input_section.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::FixedText;
using vorn::analyses::ScientificText;
using vorn::model::HasValue;
using vorn::model::IsNotEntered;
using vorn::model::kNoValue;

constexpr UINT kTemplate = IDR_TPL_INPUT_PARAMETERS;
constexpr double kPerMillion = 1000000.0;

// The analysis value over the case's; a case value of 0 gives what the division gives.
double AnalysisOverTheory(double analysis, double theory) {
  if (!HasValue(analysis) || !HasValue(theory)) return kNoValue;
  return analysis / theory;
}

}  // namespace

CReportInputSection::CReportInputSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer)
    : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer) {}

double CReportInputSection::StudyValue(double study, double theory) const {
  const CSensitivityData* data = m_pAnalysis != nullptr ? m_pAnalysis->GetSensitivity() : nullptr;
  return data != nullptr && data->GetActive() && !IsNotEntered(study) ? study : theory;
}

void CReportInputSection::WriteRow(const CString& label, double analysis, double theory, bool scientific) const {
  m_pWriter->BeginSection(kTemplate, "Detail");
  m_pWriter->Set("INPUT", label);
  m_pWriter->SetNumberText("ANALYSIS", scientific ? ScientificText(analysis, 3) : FixedText(analysis, 3));
  m_pWriter->SetNumberText("THEORY", scientific ? ScientificText(theory, 3) : FixedText(theory, 3));
  m_pWriter->SetNumberText("ATRATIO", FixedText(AnalysisOverTheory(analysis, theory), 3));
  m_pWriter->EndSection();
}

void CReportInputSection::Write() {
  if (m_pCase == nullptr || m_pWriter == nullptr) return;
  CVornCase& vornCase = *m_pCase;
  m_pWriter->BeginSection(kTemplate, "Header");
  m_pWriter->EndSection();

  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const bool active = aquifer.IsActive() != FALSE;
  const int model = aquifer.GetFlowModel();
  const int geometry = aquifer.GetGeometry();
  const bool unsteady = model == CAquiferData::kUnsteadyState;
  const CSensitivityData* study = m_pAnalysis != nullptr ? m_pAnalysis->GetSensitivity() : nullptr;
  auto studied = [study](double (CSensitivityData::*get)() const) { return study != nullptr ? (study->*get)() : kNoValue; };

  if (active) {
    const double theory = vorn::model::GetAquiferU(vornCase, 0);
    if (!m_U) m_U = theory;
    WriteRow("U", *m_U, theory, true);
  }
  if (active && unsteady) {
    const double theory = vorn::model::GetAquiferA(vornCase);
    if (!m_A) m_A = StudyValue(studied(&CSensitivityData::GetA), theory);
    WriteRow("a", *m_A, theory, true);
  }
  if (active && (geometry == CAquiferData::kRadial || geometry == CAquiferData::kBottomwater)) {
    const double theory = vorn::model::GetAquiferRD(vornCase);
    if (!m_RD) m_RD = StudyValue(studied(&CSensitivityData::GetRD), theory);
    WriteRow("rD", *m_RD, theory, false);
  }
  if (vorn::model::ProjectReservoirType() == CVornDoc::kBlackOil && vorn::model::ProjectGasCap()) {
    const double theory = vornCase.GetMRatio();
    if (!m_MRatio) m_MRatio = theory;
    WriteRow(vorn::analyses::LoadText(IDS_MRATIO), *m_MRatio, theory, false);
  }
  if (active && geometry == CAquiferData::kBottomwater && unsteady) {
    const double theory = vorn::model::GetAquiferZD(vornCase);
    if (!m_ZD) m_ZD = StudyValue(studied(&CSensitivityData::GetZD), theory);
    WriteRow("zD", *m_ZD, theory, false);
  }
  if (active && (model == CAquiferData::kFetkovichSteadyState || model == CAquiferData::kFetkovichPseudoSteadyState)) {
    const double theory = vorn::model::GetAquiferJ(vornCase);
    if (!m_J) m_J = StudyValue(studied(&CSensitivityData::GetJ), theory);
    WriteRow("J", *m_J, theory, false);
  }
  if (active) WriteAquiferEquivalents();
}

void CReportInputSection::WriteAquiferEquivalents() const {
  const CVornCase& vornCase = *m_pCase;
  const double water = vorn::model::GetInitialAquiferWater(vornCase);
  const double index = vorn::model::GetAquiferProductivityIndex(vornCase);
  if (!HasValue(water) && !HasValue(index)) return;
  m_pWriter->BeginSection(kTemplate, "ACRESHEADER");
  const double ct = vorn::model::GetAquiferTotalCompressibility(vornCase);
  struct {
    const char* title;
    double value;
    const char* unit;
  } const rows[] = {
      {"COMPT", HasValue(ct) ? ct * kPerMillion : kNoValue, "(1/MMpsi)"},
      {"WINIT", water, "(MMBBL)"},
      {"TAQF", index, "(STB/day/psi)"},
  };
  for (const auto& row : rows) {
    if (!HasValue(row.value)) continue;
    m_pWriter->BeginSection(kTemplate, "ACRES");
    m_pWriter->Set("ACRETITLE", CString(row.title));
    m_pWriter->SetNumberText("ACREVAL", ScientificText(row.value, 3));
    m_pWriter->Set("ACREUNIT", CString(row.unit));
    m_pWriter->EndSection();
  }
  m_pWriter->EndSection();
}
