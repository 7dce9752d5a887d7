// The curves of the production history: cumulatives (one point per record), rates as steps
// (two points per interval) and ratios (one point per interval, at its first record).
#include <functional>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model/history/production.h"
#include "model/case/vorn_doc.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT kDateTitleId = 2015;

struct CurveStyle {
  UINT textId;
  COLORREF colour;
  int lineType;
  int symbolType;
};

// The shared start of every builder: the default curve with its points, a line without
// symbols, the titles and the x type of the project's time mode.
CCurveObj* NewHistoryCurve(int points, UINT textId) {
  CCurveObj* curve = CreateDefaultCurve(points);
  curve->SetLineOn(1);
  curve->SetSymbolOn(0);
  curve->SetXTitle(CStringEx::LoadStringS(kDateTitleId));
  const CString text = CStringEx::LoadStringS(textId);
  curve->SetYTitle(text);
  curve->SetName(text);
  if (vorn::model::ProjectUsesDates()) {
    curve->SetXType('J');
    curve->SetXIncrementText("DAY");
  } else {
    curve->SetXType('N');
  }
  return curve;
}

CCurveObj* Finish(CCurveObj* curve, const CurveStyle& style, int axis) {
  curve->ScaleCurve();
  curve->SetLineColor(style.colour);
  curve->SetLineType(style.lineType);
  curve->SetSymbolType(style.symbolType);
  curve->SetYAxis(axis);
  return curve;
}

}  // namespace

namespace vorn::model {

// The three forms, over any value of a record or of an interval.
struct CProductionCurveForms {
  template <class RecordValue>
  static CCurveObj* Cumulative(const CProductionArray& history, const CurveStyle& style, int axis, RecordValue value) {
    const int n = history.GetSize();
    CCurveObj* curve = NewHistoryCurve(n, style.textId);
    for (int i = 0; i < n; ++i) {
      curve->SetCurveData(i, history.GetAt(i)->GetTimeValue(), std::invoke(value, *history.GetAt(i)));
    }
    return Finish(curve, style, axis);
  }

  template <class IntervalValue>
  static CCurveObj* Step(const CProductionArray& history, const CurveStyle& style, int axis, IntervalValue value) {
    const int intervals = history.GetSize() > 1 ? history.GetSize() - 1 : 0;
    CCurveObj* curve = NewHistoryCurve(2 * intervals, style.textId);
    for (int i = 0; i < intervals; ++i) {
      const double q = std::invoke(value, history, i);
      curve->SetCurveData(2 * i, history.GetAt(i)->GetTimeValue(), q);
      curve->SetCurveData(2 * i + 1, history.GetAt(i + 1)->GetTimeValue(), q);
    }
    return Finish(curve, style, axis);
  }

  template <class IntervalValue>
  static CCurveObj* Ratio(const CProductionArray& history, const CurveStyle& style, int axis, IntervalValue value) {
    const int intervals = history.GetSize() > 1 ? history.GetSize() - 1 : 0;
    CCurveObj* curve = NewHistoryCurve(intervals, style.textId);
    for (int i = 0; i < intervals; ++i) {
      curve->SetCurveData(i, history.GetAt(i)->GetTimeValue(), std::invoke(value, history, i));
    }
    return Finish(curve, style, axis);
  }
};

}  // namespace vorn::model

using Forms = vorn::model::CProductionCurveForms;

CCurveObj* CProductionArray::CreateNpCurve(int axis) const {
  return Forms::Cumulative(*this, {2085, kGreen, 0, 4}, axis, &CProduction::GetNp);
}
CCurveObj* CProductionArray::CreateGpCurve(int axis) const {
  return Forms::Cumulative(*this, {2033, kRed, 0, 4}, axis, &CProduction::GetGp);
}
CCurveObj* CProductionArray::CreateWpCurve(int axis) const {
  return Forms::Cumulative(*this, {2034, kBlue, 0, 9}, axis, &CProduction::GetWp);
}
CCurveObj* CProductionArray::CreateGiCurve(int axis) const {
  return Forms::Cumulative(*this, {2035, kRed, 1, 4}, axis, &CProduction::GetGi);
}
CCurveObj* CProductionArray::CreateWiCurve(int axis) const {
  return Forms::Cumulative(*this, {2036, kBlue, 1, 9}, axis, &CProduction::GetWi);
}
CCurveObj* CProductionArray::CreateTotalLiquidsCurve(int axis) const {
  return Forms::Cumulative(*this, {2393, kBlack, 0, 4}, axis, [](const CProduction& r) { return r.GetNp() + r.GetWp(); });
}

CCurveObj* CProductionArray::CreateQoCurve(int axis) const {
  return Forms::Step(*this, {2174, kGreen, 0, 4}, axis, &CProductionArray::GetQo);
}
CCurveObj* CProductionArray::CreateTotalLiquidsRateCurve(int axis) const {
  return Forms::Step(*this, {2393, kBlack, 0, 4}, axis, &CProductionArray::GetLiquidRate);
}
CCurveObj* CProductionArray::CreateQgCurve(int axis) const {
  return Forms::Step(*this, {2175, kRed, 0, 4}, axis, &CProductionArray::GetQg);
}
CCurveObj* CProductionArray::CreateQgiCurve(int axis) const {
  return Forms::Step(*this, {2177, kRed, 1, 4}, axis, &CProductionArray::GetQgi);
}
CCurveObj* CProductionArray::CreateQwCurve(int axis) const {
  return Forms::Step(*this, {2176, kBlue, 0, 9}, axis, &CProductionArray::GetQw);
}
CCurveObj* CProductionArray::CreateQwiCurve(int axis) const {
  return Forms::Step(*this, {2178, kBlue, 1, 4}, axis, &CProductionArray::GetQwi);
}

CCurveObj* CProductionArray::CreateCondensateYieldCurve(int axis) const {
  return Forms::Ratio(*this, {2405, kGreen, 0, 4}, axis, &CProductionArray::GetCondensateYield);
}
CCurveObj* CProductionArray::CreateLiquidYieldCurve(int axis) const {
  return Forms::Ratio(*this, {2406, kBlack, 1, 4}, axis, &CProductionArray::GetLiquidYield);
}
CCurveObj* CProductionArray::CreateGORCurve(int axis) const {
  return Forms::Ratio(*this, {2181, kRed, 0, 4}, axis, &CProductionArray::GetGOR);
}
CCurveObj* CProductionArray::CreateCumGORCurve(int axis) const {
  return Forms::Ratio(*this, {2400, kRed, 1, 4}, axis, &CProductionArray::GetCumGOR);
}
CCurveObj* CProductionArray::CreateGLRCurve(int axis) const {
  return Forms::Ratio(*this, {2183, kBlack, 0, 9}, axis, &CProductionArray::GetGLR);
}
CCurveObj* CProductionArray::CreateCumWORCurve(int axis) const {
  return Forms::Ratio(*this, {2399, kBlue, 1, 9}, axis, &CProductionArray::GetCumWOR);
}
CCurveObj* CProductionArray::CreateWORCurve(int axis) const {
  return Forms::Ratio(*this, {2184, kBlue, 0, 4}, axis, &CProductionArray::GetWOR);
}
CCurveObj* CProductionArray::CreateWaterYieldCurve(int axis) const {
  return Forms::Ratio(*this, {2401, kBlack, 1, 4}, axis, &CProductionArray::GetWaterYield);
}
CCurveObj* CProductionArray::CreateGWRCurve(int axis) const {
  return Forms::Ratio(*this, {2407, kBlack, 0, 4}, axis, &CProductionArray::GetGWR);
}
