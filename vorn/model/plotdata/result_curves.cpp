// Result curves of the step table: one table row per curve says what it shows and how.
#include "model/plotdata/result_curves.h"

#include <algorithm>
#include <array>

#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model/common/numerics.h"
#include "model/checks/project_kind.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"

namespace vorn::model {
namespace {

using Step = CApparentOHIPStep;
using ValueOf = double (*)(const Step&, double ooip);

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kNavy = 0x800000;
constexpr COLORREF kDarkGreen = 0x008000;
constexpr COLORREF kOrange = 0x0080FF;
constexpr int kDefaultLineType = -1;
constexpr int kFilledPolygon = 2;

// A sum, difference or share with a missing term has no value either (SumOfValues,
// QuotientOfValues of the number rules).
double Recovery(const Step& s, double ooip) { return RecoveryOf(s.Np, ooip, true); }

struct CurveLook {
  const char* name;
  EStepCurveForm form;
  COLORREF colour;
  int yAxis;
  int lineType;
  bool filled;
  ValueOf y;
  ValueOf x;  // null: the step's time
};

#define FIELD(f) [](const Step& s, double) { return s.f; }

// Indexed by EResultCurve; the black-oil forms of the curves whose look depends on the fluid.
const std::array<CurveLook, 33> kLooks = {{
    {"Qo+Qw", EStepCurveForm::kStep, kBlack, 1, kDefaultLineType, false, [](const Step& s, double) { return SumOfValues(s.Qo, s.Qw); }, nullptr},
    {"Qwi", EStepCurveForm::kStep, kBlue, 1, kDefaultLineType, false, FIELD(Qwi), nullptr},
    {"Qo", EStepCurveForm::kStep, kGreen, 1, kDefaultLineType, false, FIELD(Qo), nullptr},
    {"Qg", EStepCurveForm::kStep, kRed, 1, kDefaultLineType, false, FIELD(Qg), nullptr},
    {"Qw", EStepCurveForm::kStep, kNavy, 1, kDefaultLineType, false, FIELD(Qw), nullptr},
    {"Qc", EStepCurveForm::kStep, kDarkGreen, 1, kDefaultLineType, false, FIELD(Qc), nullptr},
    {"Qgi", EStepCurveForm::kStep, kRed, 1, 1, false, FIELD(Qgi), nullptr},
    {"GOR", EStepCurveForm::kMidpoint, kRed, 2, kDefaultLineType, false, FIELD(GOR), nullptr},
    {"Net GOR", EStepCurveForm::kMidpoint, kRed, 2, 1, false, FIELD(netGOR), nullptr},
    {"Np+Wp", EStepCurveForm::kPerStep, kBlack, 1, kDefaultLineType, false, [](const Step& s, double) { return SumOfValues(s.Np, s.Wp); }, nullptr},
    {"Wi", EStepCurveForm::kPerStep, kBlue, 1, 1, false, FIELD(Wi), nullptr},
    {"Np", EStepCurveForm::kPerStep, kGreen, 1, kDefaultLineType, false, FIELD(Np), nullptr},
    {"Gp", EStepCurveForm::kPerStep, kRed, 2, kDefaultLineType, false, FIELD(Gp), nullptr},
    {"Gi", EStepCurveForm::kPerStep, kRed, 2, 1, false, FIELD(Gi), nullptr},
    {"Cum SDI", EStepCurveForm::kFromStep1, kRed, 1, kDefaultLineType, true, FIELD(cumSDI), nullptr},
    {"Cum GDI", EStepCurveForm::kFromStep1, kOrange, 1, kDefaultLineType, true, FIELD(cumGDI), nullptr},
    {"Cum WDI", EStepCurveForm::kFromStep1, kBlue, 1, kDefaultLineType, true, FIELD(cumWDI), nullptr},
    {"Cum FDI", EStepCurveForm::kFromStep1, kDarkGreen, 1, kDefaultLineType, true, FIELD(cumFDI), nullptr},
    {"Inc SDI", EStepCurveForm::kFromStep1, kRed, 1, kDefaultLineType, false, FIELD(incSDI), nullptr},
    {"Inc GDI", EStepCurveForm::kFromStep1, kOrange, 1, kDefaultLineType, false, FIELD(incGDI), nullptr},
    {"Inc WDI", EStepCurveForm::kFromStep1, kBlue, 1, kDefaultLineType, false, FIELD(incWDI), nullptr},
    {"Inc FDI", EStepCurveForm::kFromStep1, kDarkGreen, 1, kDefaultLineType, false, FIELD(incFDI), nullptr},
    {"Aquifer Sweep", EStepCurveForm::kFromStep1, kBlue, 1, kDefaultLineType, false, FIELD(aquiferSweep), nullptr},
    {"100 - Gas Cap Sweep", EStepCurveForm::kFromStep1, kRed, 1, kDefaultLineType, false,
     [](const Step& s, double) { return HasValue(s.gasCapSweep) ? 100.0 - s.gasCapSweep : kNoValue; }, nullptr},
    {"Voidage Rate", EStepCurveForm::kMidpoint, kRed, 1, kDefaultLineType, false, FIELD(voidageRate), nullptr},
    {"Influx & Injection Rate", EStepCurveForm::kMidpoint, kBlue, 1, kDefaultLineType, false, FIELD(influxInjectionRate), nullptr},
    {"Cumulative Voidage", EStepCurveForm::kPerStep, kRed, 1, kDefaultLineType, false, FIELD(cumVoidage), nullptr},
    {"Cumulative Influx & Injection", EStepCurveForm::kPerStep, kBlue, 1, kDefaultLineType, false, FIELD(cumInfluxInjection), nullptr},
    {"Vo", EStepCurveForm::kFromStep1, kRed, 1, kDefaultLineType, true, [](const Step& s, double) { return QuotientOfValues(s.Vo, s.Vt); }, nullptr},
    {"Vg", EStepCurveForm::kFromStep1, kOrange, 1, kDefaultLineType, true, [](const Step& s, double) { return QuotientOfValues(s.Vg, s.Vt); }, nullptr},
    {"Vw", EStepCurveForm::kFromStep1, kBlue, 1, kDefaultLineType, true, [](const Step& s, double) { return QuotientOfValues(s.Vw, s.Vt); }, nullptr},
    {"Net", EStepCurveForm::kFromStep1, kRed, 1, kDefaultLineType, false, Recovery, FIELD(netWaterSweep)},
    {"Gross", EStepCurveForm::kFromStep1, kBlue, 1, kDefaultLineType, false, Recovery, FIELD(grossWaterSweep)},
}};

#undef FIELD

// Gas and condensate projects show gas-liquid ratio and condensate where oil shows oil.
CurveLook LookFor(EResultCurve kind, bool blackOil) {
  CurveLook look = kLooks[static_cast<std::size_t>(kind)];
  if (blackOil) return look;
  switch (kind) {
    case EResultCurve::kGOR: look.colour = kGreen; break;
    case EResultCurve::kNetGOR:
      look = {"GLR", look.form, kBlack, look.yAxis, kDefaultLineType, false, [](const Step& s, double) { return s.GLR; }, nullptr};
      break;
    case EResultCurve::kNpWp: look.name = "Npc+Wp"; break;
    case EResultCurve::kNp: look.name = "Npc"; break;
    default: break;
  }
  return look;
}

// The display attributes every result curve has; the x values are dates in calendar projects.
void SetResultStyle(CCurveObj& curve, const char* name, COLORREF colour, int yAxis, bool numericX) {
  curve.SetName(name);
  curve.SetLineColor(colour);
  curve.SetYAxis(yAxis);
  if (numericX) {
    curve.SetXType('N');
  } else {
    curve.SetXType('J');
    curve.SetXIncrementText("MONTH");
  }
}

void SetPoint(CCurveObj& curve, int& at, double x, double y, char flag = 1) {
  curve.SetCurvePoint(at++, CURVEPOINT{flag, x, y});
}

void FillPoints(CCurveObj& curve, const CStepTable& table, int n, const CurveLook& look, double ooip) {
  int at = 0;
  const auto xOf = [&](const Step& s) { return look.x ? look.x(s, ooip) : s.xValue; };
  for (int i = look.form == EStepCurveForm::kPerStep ? 0 : 1; i < n; ++i) {
    const Step& s = *table.GetAt(i);
    const double v = look.y(s, ooip);
    switch (look.form) {
      case EStepCurveForm::kStep:
        SetPoint(curve, at, xOf(*table.GetAt(i - 1)), v);
        SetPoint(curve, at, xOf(s), v);
        break;
      case EStepCurveForm::kMidpoint: {
        const double x0 = xOf(*table.GetAt(i - 1));
        SetPoint(curve, at, x0 + (xOf(s) - x0) / 2.0, v);
        break;
      }
      case EStepCurveForm::kPerStep:
      case EStepCurveForm::kFromStep1: SetPoint(curve, at, xOf(s), v); break;
    }
  }
}

int StepsToShow(const CStepTable& table, int n) { return std::clamp(n, 0, table.GetSize()); }

}  // namespace

double RecoveryOf(double np, double ooip, bool percent) {
  if (!percent) return np;
  const double share = QuotientOfValues(np, ooip);
  return HasValue(share) ? share * 100.0 : kNoValue;
}

char StoredSelectionFlag(const std::vector<UINT>& selection, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= selection.size()) return 1;
  return selection[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
}

void SetRecoveryPointsStyle(CCurveObj& curve) {
  SetResultStyle(curve, "", kRed, 1, true);
  curve.SetSymbolColor(kRed);
  curve.SetLineOn(0);
  curve.SetSymbolOn(1);
  curve.ScaleCurve();
}

int StepCurvePointCount(EStepCurveForm form, int nSteps) {
  if (nSteps <= 0) return 0;
  switch (form) {
    case EStepCurveForm::kStep: return 2 * (nSteps - 1);
    case EStepCurveForm::kPerStep: return nSteps;
    case EStepCurveForm::kMidpoint:
    case EStepCurveForm::kFromStep1: return nSteps - 1;
  }
  return 0;
}

CCurveObj* CreateResultCurve(const CStepTable& table, EResultCurve kind, int n, double ooip) {
  const CurveLook look = LookFor(kind, IsBlackOilProject());
  n = StepsToShow(table, n);
  CCurveObj* curve = CreateDefaultCurve(StepCurvePointCount(look.form, n));
  FillPoints(*curve, table, n, look, ooip);
  SetResultStyle(*curve, look.name, look.colour, look.yAxis, look.x != nullptr || !ProjectUsesDates());
  curve->SetLineOn(1);
  curve->SetSymbolOn(0);
  if (look.lineType != kDefaultLineType) curve->SetLineType(look.lineType);
  if (look.filled) curve->SetLineStyle(kFilledPolygon);
  curve->ScaleCurve();
  return curve;
}

CCurveObj* CreateResultCurve(const CVornCase& vornCase, EResultCurve kind, int n) {
  return CreateResultCurve(vornCase.GetPredictionData().GetStepTable(), kind, n, vornCase.GetInitialOOIP());
}

CCurveObj* CreateWORvsRecoveryCurve(CVornCase& vornCase, int n) {
  CPredictionData& prediction = vornCase.GetPredictionData();
  const CStepTable& table = prediction.GetStepTable();
  const std::vector<UINT>& selection = prediction.GetPointSelection(1);
  const bool percent = prediction.GetXAxis() != 0;
  const double ooip = vornCase.GetInitialOOIP();
  n = StepsToShow(table, n);
  CCurveObj* curve = CreateDefaultCurve(n);
  int at = 0;
  for (int i = 0; i < n; ++i) {
    const Step& s = *table.GetAt(i);
    const double x = RecoveryOf(s.Np, ooip, percent);
    if (!(s.Qw > 1e-7 && s.Qo > 1e-7)) {
      SetPoint(*curve, at, x, kNoValue, 0);
      continue;
    }
    SetPoint(*curve, at, x, s.Qw / s.Qo, StoredSelectionFlag(selection, i));
  }
  SetRecoveryPointsStyle(*curve);
  return curve;
}

CCurveObj* CreateFitLineCurve(const CCurveObj& source, double slope, double intercept) {
  CCurveObj* curve = CreateDefaultCurve(2);
  int at = 0;
  for (int i : {0, source.GetNumPoints() - 1}) {
    double x = 0.0;
    double y = kNoValue;
    source.GetCurveData(i, &x, &y);
    const double along = HasValue(y) ? Quotient(y - intercept, slope) : kNoValue;
    SetPoint(*curve, at, along, HasValue(along) ? y : kNoValue);
  }
  SetResultStyle(*curve, "", kBlue, 1, true);
  curve->SetLineOn(1);
  curve->SetSymbolOn(0);
  curve->ScaleCurve();
  return curve;
}

}  // namespace vorn::model
