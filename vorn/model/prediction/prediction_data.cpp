// Prediction settings: copying, the start-date check and the "Prediction" section.
#include "model/prediction/prediction_data.h"

#include "archive/archive_ex.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "model/common/numerics.h"
#include "model/history/production.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CPredictionData, CObjectEx)

namespace {

constexpr UINT kSectionId = 3167;
constexpr UINT kStartRangeMessage = 2498;
constexpr UINT kStartAtOriginMessage = 2499;
constexpr double kFirstVersion = 2.0;
constexpr double kSorgAfterVersion = 2.04;
constexpr double kGasCapVersion = 2.11;

using vorn::model::kNoValue;

}  // namespace

CPredictionData::CPredictionData()
    : m_dUAnalysis(kNoValue), m_dAAnalysis(kNoValue), m_dRDAnalysis(kNoValue), m_dZDAnalysis(kNoValue),
      m_dJAnalysis(kNoValue) {
  m_FitResults.fill(kNoValue);
}

CPredictionData::CPredictionData(const CPredictionData& other) : CObjectEx(other) { *this = other; }

CPredictionData& CPredictionData::operator=(const CPredictionData& other) {
  if (this == &other) return *this;
  for (const auto& field : FileFields()) {
    std::visit([&](auto member) { this->*member = other.*member; }, field.member);
  }
  m_FitResults = other.m_FitResults;
  m_pResultCurve.reset(other.m_pResultCurve ? other.m_pResultCurve->CopyCurve() : nullptr);
  m_GasCapProduction.Assign(other.m_GasCapProduction);
  m_PointSelections = other.m_PointSelections;
  return *this;
}

CPredictionData::~CPredictionData() = default;

std::span<const vorn::model::CKeyedField<CPredictionData>> CPredictionData::FileFields() {
  static const vorn::model::CKeyedField<CPredictionData> fields[] = {
      {"History", &CPredictionData::m_nHistory, vorn::model::kOffOn},
      {"Predictions", &CPredictionData::m_nPredictions, vorn::model::kOffOn},
      {"Start Date", &CPredictionData::m_dStartDate},
      {"End Date", &CPredictionData::m_dEndDate},
      {"Increment", &CPredictionData::m_dIncrement},
      {"Aquifer Data", &CPredictionData::m_nAquiferData, vorn::model::kOffOn},
      {"U Analysis", &CPredictionData::m_dUAnalysis},
      {"a Analysis", &CPredictionData::m_dAAnalysis},
      {"rD Analysis", &CPredictionData::m_dRDAnalysis},
      {"zD Analysis", &CPredictionData::m_dZDAnalysis},
      {"J Analysis", &CPredictionData::m_dJAnalysis},
      {"WOR Limit", &CPredictionData::m_dWORLimit},
      {"PAbandonment", &CPredictionData::m_dAbandonmentPressure},
      {"Regression Result", &CPredictionData::m_nRegressionResult, vorn::model::kOffOn},
      {"X Axis", &CPredictionData::m_nXAxis, vorn::model::kOffOn},
      {"Sorw", &CPredictionData::m_dSorw},
      {"SgAbandonment", &CPredictionData::m_dSgAbandonment},
      {"Water Influx", &CPredictionData::m_nWaterInflux, vorn::model::kOffOn},
      {"Sgows", &CPredictionData::m_dSgows},
      {"Sorg", &CPredictionData::m_dSorg},
      {"Sgt", &CPredictionData::m_dSgt},
  };
  return fields;
}

double CPredictionData::GetFitResult(int i) const {
  return i >= 0 && i < kFitResults ? m_FitResults[static_cast<std::size_t>(i)] : kNoValue;
}

void CPredictionData::SetFitResult(int i, double value) {
  if (i >= 0 && i < kFitResults) m_FitResults[static_cast<std::size_t>(i)] = value;
}

void CPredictionData::SetResultCurve(CCurveObj* curve) { m_pResultCurve.reset(curve); }

void CPredictionData::SetGasCapProduction(const CGCPSeries& schedule) {
  m_GasCapProduction.Assign(schedule);
  m_GasCapProduction.Sort();
}

double CPredictionData::ToTimeValue(double days) const { return CProduction::GetTimeAxisOrigin() + days; }

void CPredictionData::SetDefaultDates(CVornCase& c) {
  const CProductionArray& history = c.GetProductionArray();
  if (m_nPredictions || history.GetSize() == 0) return;
  m_dStartDate = m_dEndDate = history.GetAt(history.GetSize() - 1)->GetTime();
}

CString CPredictionData::TimeText(double days) {
  if (vorn::model::ProjectUsesDates()) {
    CString text;
    CDate::FmtMMsDDsYYYY(CProduction::GetTimeAxisOrigin() + days, text);
    return text;
  }
  CString text = CDouble::Format(days);
  // Whole days read as "30", not "30.".
  if (text.GetLength() > 1 && text[text.GetLength() - 1] == '.') text.Truncate(text.GetLength() - 1);
  return text;
}

BOOL CPredictionData::CheckStartDate(double historyEnd, UINT& messageId, CString& text) const {
  if (!m_nPredictions) return TRUE;
  const double d = m_dStartDate;
  if (d < 0.0 || d > historyEnd) {
    messageId = kStartRangeMessage;
    text = CStringEx::LoadStringS(kStartRangeMessage);
    text.Replace("%1", TimeText(0.0));
    text.Replace("%2", TimeText(historyEnd));
    return FALSE;
  }
  if (m_nHistory || vorn::model::IsZeroDivisor(d)) return TRUE;
  messageId = kStartAtOriginMessage;
  text = CStringEx::LoadStringS(kStartAtOriginMessage);
  text.Replace("%1", TimeText(0.0));
  return FALSE;
}

void CPredictionData::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kSectionId);
    vorn::model::WriteFields(archive, *this, FileFields());
    m_GasCapProduction.Serialize(archive);
    return;
  }
  if (archive.GetApplVersion() < kFirstVersion) return;
  CPredictionData read(*this);
  vorn::model::CSectionReader reader(archive);
  reader.OpeningLine().Section(kSectionId);
  for (const auto& field : FileFields()) {
    // "Sorg" came after version 2.04.
    if (CString(field.key) == "Sorg" && reader.Version() <= kSorgAfterVersion) continue;
    vorn::model::ReadField(reader, read, field);
  }
  if (!reader.Ok()) return;
  if (reader.Version() >= kGasCapVersion && !read.m_GasCapProduction.Load(archive)) return;
  *this = read;
}
