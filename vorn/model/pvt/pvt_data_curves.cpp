// The property-against-pressure curves of the case's fluid description: from a user table
// (one point per row) or from a sweep of 25 pressures from 500 psia towards Pmax.
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model/common/numerics.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"

using vorn::model::HasValue;
using vorn::model::kNoValue;

namespace {

constexpr UINT kPressureTitleId = 2016;
constexpr UINT kBgNameId = 2213;
constexpr UINT kZNameId = 2043;
constexpr UINT kBwNameId = 2040;
constexpr UINT kBoNameId = 2041;
constexpr UINT kRsNameId = 2042;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Pb to Pi is drawn in steps of about this many psi.
constexpr double kAboveBubblePointStep = 100.0;

using Points = std::vector<std::pair<double, double>>;

struct CurveLook {
  UINT nameId;
  bool styled;  // the Bw curve keeps the default colour and symbol
  COLORREF colour;
  int symbolType;
};

CCurveObj* MakeCurve(const Points& points, const CurveLook& look) {
  CCurveObj* curve = CreateDefaultCurve(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    curve->SetCurveData(static_cast<int>(i), points[i].first, points[i].second);
  }
  const CString name = CStringEx::LoadStringS(look.nameId);
  curve->SetName(name);
  curve->SetXTitle(CStringEx::LoadStringS(kPressureTitleId));
  curve->SetYTitle(name);
  curve->SetLineOn(1);
  if (look.styled) {
    curve->SetLineColor(look.colour);
    curve->SetSymbolType(look.symbolType);
  }
  curve->ScaleCurve();
  return curve;
}

std::vector<double> SweepPressures(double pmax) {
  std::vector<double> pressures;
  for (int i = 0; i < CPVTData::kSweepPoints; ++i) {
    pressures.push_back(CPVTData::kSweepStart + i * (pmax - CPVTData::kSweepStart) / CPVTData::kSweepPoints);
  }
  return pressures;
}

template <class Value>
Points Sweep(const std::vector<double>& pressures, Value value) {
  Points points;
  for (double p : pressures) points.emplace_back(p, value(p));
  return points;
}

// One point per row, in row order.
template <class Value>
Points Rows(const CTwoDimArray& table, Value value) {
  Points points;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    const double p = table.GetRowHdrValue(row);
    points.emplace_back(p, value(p));
  }
  return points;
}

}  // namespace

CCurveObj* CPVTData::CreateBgCurve() {
  static constexpr CurveLook kLook{kBgNameId, true, kRed, 4};
  if (ZFacCor == ZFAC_TABLE) {
    const CTwoDimArray* table = GetGasCalcTable();
    if (!table) return nullptr;
    return MakeCurve(Rows(*table, [&](double p) {
                       const double value = TableValue(table, TempF, p);
                       if (CalculateZ || !HasValue(value)) return value;
                       double bg = kNoValue;
                       Bg_Corr(TempF, p, StdPressure, value, bg);
                       return bg;
                     }),
                     kLook);
  }
  if (!m_pCase) return nullptr;
  return MakeCurve(Sweep(SweepPressures(GetPmax()), [&](double p) { return GetBg(p); }), kLook);
}

CCurveObj* CPVTData::CreateZCurve() {
  static constexpr CurveLook kLook{kZNameId, true, kGreen, 9};
  if (ZFacCor == ZFAC_TABLE) {
    const CTwoDimArray* table = GetGasCalcTable();
    if (!table) return nullptr;
    return MakeCurve(Rows(*table, [&](double p) {
                       const double value = TableValue(table, TempF, p);
                       if (!CalculateZ || !HasValue(value)) return value;
                       double z = kNoValue;
                       CalcZforBg(TempF, p, StdPressure, value, z);
                       return z;
                     }),
                     kLook);
  }
  if (!m_pCase) return nullptr;
  // The whole sweep at once: the Z factor solves many pressures side by side.
  const std::vector<double> pressures = SweepPressures(GetPmax());
  std::vector<double> z(pressures.size(), kNoValue);
  Zfactors(ZFacCor, TempF, pressures, Tc, Pc, z);
  Points points;
  for (std::size_t i = 0; i < pressures.size(); ++i) points.emplace_back(pressures[i], z[i]);
  return MakeCurve(points, kLook);
}

CCurveObj* CPVTData::CreateBwCurve() {
  static constexpr CurveLook kLook{kBwNameId, false, 0, 0};
  if (WtrFVFCor == WTRFVF_TABLE) {
    const CTwoDimArray* table = GetBwCalcTable();
    if (!table) return nullptr;
    return MakeCurve(Rows(*table, [&](double p) { return TableValue(table, TempF, p); }), kLook);
  }
  if (!m_pCase) return nullptr;
  return MakeCurve(Sweep(SweepPressures(GetPmax()), [&](double p) { return GetBw(p); }), kLook);
}

// Bo and Rs: the variant follows the oil FVF choice, for both curves (the pages set the two
// choices together). Pb and CalcBo come from the case's own fluid description.
struct CPVTDataOilCurve {
  CALC_DATA tableSlot;
  CALC_DATA flashSlot;
  double (CPVTData::*value)(double);
  // Differential-liberation values to flash conditions.
  double (*toFlash)(const CPVTData&, double);

  CCurveObj* Create(CPVTData& pvt, const CurveLook& look) const {
    CVornCase* vornCase = pvt.GetCase();
    if (!vornCase) return nullptr;
    const double pb = vornCase->GetPVTData().GetPb();
    auto at = [&](double p) { return (pvt.*value)(p); };
    if (pvt.GetOilFVFCor() >= 0) {
      std::vector<double> pressures = SweepPressures(pvt.GetPmax());
      // The bubble point is drawn where the sweep crosses it.
      for (std::size_t i = 0; i + 1 < pressures.size(); ++i) {
        if (pressures[i] < pb && pressures[i + 1] > pb) pressures[i] = pb;
      }
      return MakeCurve(Sweep(pressures, at), look);
    }
    const bool flash = pvt.GetOilFVFCor() == OILFVF_FLASH_DIFF_TABLE;
    const CTwoDimArray* table = pvt.GetCalcData(flash ? flashSlot : tableSlot);
    if (!table) return nullptr;
    auto converted = [&](double v) { return flash && HasValue(v) ? toFlash(pvt, v) : v; };
    if (!vornCase->GetPVTData().GetCalcBo()) {
      return MakeCurve(Rows(*table, [&](double p) { return converted(CPVTData::TableValue(table, 0.0, p)); }), look);
    }
    // The rows below the bubble point, rising in pressure, then Pb to Pi.
    Points points;
    std::vector<double> below;
    for (int row = 0; row < table->GetRowCount(); ++row) {
      if (table->GetRowHdrValue(row) < pb) below.push_back(table->GetRowHdrValue(row));
    }
    std::sort(below.begin(), below.end());
    for (double p : below) points.emplace_back(p, converted(at(p)));
    const double pi = vornCase->GetReservoirData().GetInitialPressure();
    if (pi <= pb) {
      points.emplace_back(pb, converted(at(pb)));
    } else {
      const int n = static_cast<int>((pi - pb) / kAboveBubblePointStep) + 2;
      for (int j = 0; j < n; ++j) {
        const double p = pb + j * (pi - pb) / (n - 1);
        points.emplace_back(p, converted(at(p)));
      }
    }
    return MakeCurve(points, look);
  }
};

CCurveObj* CPVTData::CreateBoCurve() {
  static constexpr CurveLook kLook{kBoNameId, true, kRed, 4};
  static constexpr CPVTDataOilCurve kCurve{CALC_OIL_FORM_VOL, CALC_OIL_FLASH_DIFF, &CPVTData::GetBo,
                                           [](const CPVTData& pvt, double v) { return pvt.CalcBoFromBob(v); }};
  return kCurve.Create(*this, kLook);
}

CCurveObj* CPVTData::CreateRsCurve() {
  static constexpr CurveLook kLook{kRsNameId, true, kBlue, 4};
  static constexpr CPVTDataOilCurve kCurve{CALC_GOR, CALC_GOR_FLASH_DIFF, &CPVTData::GetRs,
                                           [](const CPVTData& pvt, double v) { return pvt.CalcRsFromRsb(v); }};
  return kCurve.Create(*this, kLook);
}
