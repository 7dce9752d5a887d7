// The tables of the pressure report: the aquifer constants, observed and calculated pressures
// and, at the calculated pressures, the PVT values, cumulatives and material-balance terms.
#include "general/banded_report.h"
#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/pressure.h"
#include "model/prediction/prediction_data.h"
#include "model/pvt/pvt_data.h"
#include "reports/predict_sections.h"
#include "reports/predict_table.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {

constexpr const char* kPressureLine = "------------";
constexpr const char* kDateLine = "--------------";
constexpr int kConstantColumns = 3;

// The date headings of the pressure-history tables: only in a project of dates.
void SetDateHeaders(CBandedReport& writer) {
  const bool dates = vorn::model::ProjectUsesDates();
  writer.Set("DH1", dates ? LoadText(IDS_DATE_UNIT) : CString(kBlankText));
  writer.Set("DH2", dates ? LoadText(IDS_DATE) : CString(kBlankText));
  writer.Set("DH3", CString(dates ? kDateLine : kBlankText));
}

// "D1" the date (or a blank) and "T1" the days.
void SetDateAndDays(CBandedReport& writer, double julian, double days) {
  writer.Set("D1", vorn::model::ProjectUsesDates() ? DateText(julian) : CString(kBlankText));
  writer.Set("T1", WholeDaysText(days));
}

// A table of named fields over every step.
void WriteHistoryTable(CBandedReport& writer, const CStepTable& steps, const char* header, const char* detail,
                       std::function<void(CBandedReport&)> setHeader,
                       std::function<void(CBandedReport&, const CStep&)> setRow) {
  CRowPlan plan;
  plan.header = header;
  plan.detail = detail;
  plan.setHeader = [setHeader = std::move(setHeader)](CBandedReport& w) {
    SetDateHeaders(w);
    if (setHeader) setHeader(w);
  };
  plan.setRow = [setRow = std::move(setRow)](CBandedReport& w, const CStep& step, int) {
    SetDateAndDays(w, step.xValue, step.time);
    setRow(w, step);
  };
  WriteStepRows(writer, steps, plan);
}

CString Parenthesised(UINT id) {
  CString text = LoadText(id);
  AddParentheses(text);
  return text;
}

struct CInPlace {
  double ooip;
  double ogip;
};

// The in-place values the step calculation uses.
CInPlace InPlaceOf(CVornCase& vornCase, bool blackOil, bool gasCap) {
  if (!blackOil) return {0.0, vornCase.GetInitialOGIP()};
  const double ooip = vornCase.GetInitialOOIP();
  if (!gasCap) return {ooip, 0.0};
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  CPVTData& pvt = vornCase.GetPVTData();
  const double boi = pvt.GetBo(pi);
  const double bgi = pvt.GetBg(pi);
  using vorn::model::HasValue;
  const bool known = HasValue(ooip) && HasValue(boi) && HasValue(bgi) && !vorn::model::IsZeroDivisor(bgi);
  return {ooip, known ? vornCase.GetMRatio() * ooip * boi / bgi : vorn::model::kNoValue};
}

}  // namespace

void CConstantsSection::WriteSection() {
  if (!AquiferActive()) return;
  CVornCase& vornCase = Case();
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const CPredictionData& prediction = Prediction();
  const bool stored = prediction.GetAquiferData() == 0;
  const double u = stored ? vorn::model::GetAquiferU(vornCase, 0) : prediction.GetUAnalysis();
  const double a = stored ? vorn::model::GetAquiferA(vornCase) : prediction.GetAAnalysis();
  const double rd = stored ? vorn::model::GetAquiferRD(vornCase) : prediction.GetRDAnalysis();
  const double zd = stored ? vorn::model::GetAquiferZD(vornCase) : prediction.GetZDAnalysis();
  const double j = stored ? vorn::model::GetAquiferJ(vornCase) : prediction.GetJAnalysis();
  const int model = aquifer.GetFlowModel();
  const int geometry = aquifer.GetGeometry();

  struct CConstant {
    const char* name;
    CString text;
  };
  std::vector<CConstant> constants;
  if (model == CAquiferData::kUnsteadyState) {
    constants.push_back({"a", ScientificText(a, 3)});
    if (geometry == CAquiferData::kRadial || geometry == CAquiferData::kBottomwater) constants.push_back({"rD", FixedText(rd, 3)});
    if (geometry == CAquiferData::kBottomwater) constants.push_back({"zD", FixedText(zd, 3)});
  }
  if ((geometry == CAquiferData::kRadial || geometry == CAquiferData::kLinear) &&
      (model == CAquiferData::kFetkovichSteadyState || model == CAquiferData::kFetkovichPseudoSteadyState)) {
    constants.push_back({"J", FixedText(j, 3)});
  }

  CBandedReport& writer = Writer();
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "Constants");
  writer.Set("U", ScientificText(u, 3));
  for (int i = 0; i < kConstantColumns; ++i) {
    const bool used = i < static_cast<int>(constants.size());
    writer.Set(FormatString("C%dR1", i + 1), used ? CString(constants[static_cast<size_t>(i)].name) : CString());
    writer.Set(FormatString("C%dR2", i + 1), used ? CString(kNumberedLine) : CString());
    writer.Set(FormatString("C%dR3", i + 1), used ? constants[static_cast<size_t>(i)].text : CString());
  }
  const CInPlace inPlace = InPlaceOf(vornCase, BlackOil(), GasCap());
  writer.Set("OOIP", FixedText(inPlace.ooip, 3));
  writer.Set("OGIP", FixedText(inPlace.ogip, 3));
  writer.EndSection();
}

void CActualPressureSection::WriteSection() {
  const CPressureArray& history = Case().GetPressureArray();
  if (history.GetCount() == 0) return;
  CBandedReport& writer = Writer();
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "ActualPressureHeader");
  SetDateHeaders(writer);
  for (int i = 0; i < history.GetCount(); ++i) {
    const CPressure& point = *history.GetAt(i);
    writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "ActualPressureDetail");
    // The time value of a point is its calendar date in a project of dates.
    SetDateAndDays(writer, point.GetTimeValue(), point.GetDate());
    writer.Set("P", FixedText(point.GetPressure(), 2));
    writer.EndSection();
  }
  writer.EndSection();
}

void CPressureSection::WriteSection() {
  const int model = Case().GetAquiferData().GetFlowModel();
  const bool psiDays = model != CAquiferData::kUnsteadyState && model != CAquiferData::kPot;
  const bool blackOil = BlackOil();
  const bool aquifer = AquiferActive();
  WriteHistoryTable(
      Writer(), Steps(), "PressureHeader", "PressureDetail",
      [&](CBandedReport& w) {
        w.Set("SUNITS", Parenthesised(psiDays ? IDS_PSI_DAYS : IDS_PSI));
        w.Set("WEUNITS", Volume(CVornDoc::kReservoirVolume, true));
        w.Set("SOUNITS", CString(blackOil ? "(fraction)" : kBlankText));
        w.Set("SOTITLE", blackOil ? LoadText(IDS_SO) : CString(kBlankText));
        w.Set("SOLINE", CString(blackOil ? kPressureLine : kBlankText));
      },
      [&](CBandedReport& w, const CStep& step) {
        w.Set("P", FixedText(step.pressure, 2));
        w.Set("S", aquifer ? FixedText(step.influxSum, 3) : CString("n/a"));
        w.Set("WE", aquifer ? FixedText(step.We, 5) : CString("n/a"));
        w.Set("SO", blackOil ? FixedText(step.So, 3) : CString(kBlankText));
      });
}

void CPVTSection::WriteSection() {
  const bool blackOil = BlackOil();
  WriteHistoryTable(
      Writer(), Steps(), "PVTHeader", "PVTDetail",
      [&](CBandedReport& w) {
        w.Set("BOUNITS", blackOil ? LoadText(IDS_RB_PER_STB) : CString(kBlankText));
        w.Set("BOTITLE", blackOil ? LoadText(IDS_BO) : CString(kBlankText));
        w.Set("BOLINE", CString(blackOil ? kPressureLine : kBlankText));
        w.Set("RSUNITS", blackOil ? LoadText(IDS_MSCF_PER_STB) : CString(kBlankText));
        w.Set("RSTITLE", blackOil ? LoadText(IDS_RS) : CString(kBlankText));
        w.Set("RSLINE", CString(blackOil ? kPressureLine : kBlankText));
      },
      [&](CBandedReport& w, const CStep& step) {
        w.Set("P", FixedText(step.pressure, 2));
        w.Set("BG", FixedText(step.Bg, 5));
        w.Set("BW", FixedText(step.Bw, 5));
        w.Set("BO", blackOil ? FixedText(step.Bo, 5) : CString(kBlankText));
        w.Set("RS", blackOil ? FixedText(step.Rs, 5) : CString(kBlankText));
      });
}

void CCumSection::WriteSection() {
  const bool blackOil = BlackOil();
  WriteHistoryTable(
      Writer(), Steps(), "CumHeader", "CumDetail",
      [&](CBandedReport& w) {
        const CString oil = Volume(CVornDoc::kOilVolume, true);
        const CString gas = Volume(CVornDoc::kGasVolume, true);
        w.Set("WPUNITS", oil);
        w.Set("WIUNITS", oil);
        w.Set("NPUNITS", oil);
        w.Set("GIUNITS", gas);
        w.Set("GPUNITS", gas);
      },
      [&](CBandedReport& w, const CStep& step) {
        w.Set("WP", FixedText(step.Wp, 5));
        w.Set("GI", FixedText(step.Gi, 5));
        w.Set("WI", FixedText(step.Wi, 5));
        w.Set("NP", blackOil ? FixedText(step.Np, 5) : CString("n/a"));
        w.Set("GP", FixedText(step.Gt, 5));
      });
}

void CFSection::WriteSection() {
  WriteHistoryTable(
      Writer(), Steps(), "FHeader", "FDetail",
      [&](CBandedReport& w) {
        w.Set("FUNITS", Volume(CVornDoc::kReservoirVolume, true));
        for (const char* field : {"EOUNITS", "EFWOUNITS", "EGUNITS", "EFWGUNITS"}) w.Set(field, LoadText(IDS_RB_PER_MSCF));
      },
      [&](CBandedReport& w, const CStep& step) {
        w.Set("F", FixedText(step.F, 5));
        w.Set("EO", FixedText(step.Eo, 5));
        w.Set("EFWO", FixedText(step.Efwo, 5));
        w.Set("EG", FixedText(step.Eg, 5));
        w.Set("EFWG", FixedText(step.Efwg, 5));
      });
}

}  // namespace vorn::reports
