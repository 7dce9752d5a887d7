// The review plots: the case's own curves with fixed axes where the plot asks for them.
#include "plots/review_plots.h"

#include <algorithm>
#include <vector>

#include "controls/stringex.h"
#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_types.h"
#include "model/case/vorn_case.h"
#include "model/plotdata/default_curve.h"
#include "model/plotdata/plot_data.h"

namespace vorn::plots {

namespace {

constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

constexpr UINT kCfTitle = 2356;
constexpr UINT kBoRsTitle = 2092;
constexpr UINT kBgZTitle = 2061;
constexpr UINT kBwTitle = 2062;
constexpr UINT kRelPermTitle = 2504;
constexpr UINT kKgKoTitle = 2507;
constexpr UINT kKgKoAxis = 2508;
constexpr UINT kZAxis = 2043;
constexpr UINT kPorosityAxis = 3122;
constexpr UINT kFluidPressureAxis = 3123;
constexpr UINT kCumulativeCfAxis = 3124;
constexpr UINT kNoCfData = 2357;
constexpr UINT kBoMissing = 2091;
constexpr UINT kBgMissing = 2045;
constexpr UINT kBwMissing = 2051;

constexpr int kLogarithmic = 0;
constexpr double kHeadroom = 1.05;
constexpr double kCfHeadroom = 1.15;
constexpr double kPerMMpsi = 1.0e6;

void SetAxis(CPlotAxisData* axis, const CString& title, int type = CPlotAxisData::kNumeric) {
  axis->m_csTitle = title;
  axis->m_nType = type;
}

void FixAxis(CPlotAxisData* axis, double minimum, double maximum) {
  axis->m_nFixed = 1;
  axis->m_dMinimum = minimum;
  axis->m_dMaximum = maximum;
}

CString Joined(const char* format, const char* a, const char* b) { return CStringEx::FormatS(format, a, b); }

CString PressureTitle() { return Joined("%s %s", "Pressure", "(psia)"); }
CString SaturationTitle(const char* name) { return Joined("%s (%s)", name, "fraction"); }

void StyleLine(CCurveObj* curve, const char* name, COLORREF colour) {
  curve->SetName(name);
  curve->SetLineColor(colour);
  curve->SetLineOn(1);
  curve->SetSymbolOn(0);
}

CCurveObj* PointsCurve(const std::vector<std::pair<double, double>>& points, const CString& name, int yAxis) {
  CCurveObj* curve = CreateDefaultCurve(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    curve->SetCurveData(static_cast<int>(i), points[i].first, points[i].second);
  }
  curve->SetName(name);
  curve->SetLineOn(1);
  curve->SetYAxis(yAxis);
  curve->ScaleCurve();
  return curve;
}

// Cumulative Cf from Pi down to each pressure of the table, and the porosity there.
void BuildCfPlot(CVornCase& vornCase, CPlotData* data) {
  const CReservoirData& rock = vornCase.GetReservoirData();
  const double overburden = rock.GetOverburdenPressure();
  std::vector<std::pair<double, double>> cf;
  std::vector<std::pair<double, double>> porosity;
  for (int i = 0; i < rock.GetCfTableSize(); ++i) {
    const CReservoirCumCf* row = rock.GetCfTableRow(i);
    const double p = row->GetPres(overburden);
    porosity.emplace_back(p, row->GetPorosity());
    const double value = rock.GetVariableCf(p);
    if (value >= 0.0) cf.emplace_back(p, value * kPerMMpsi);
  }
  std::sort(cf.begin(), cf.end());
  std::sort(porosity.begin(), porosity.end());
  CCurveObj* cfCurve = PointsCurve(cf, CStringEx::LoadStringS(kCumulativeCfAxis), kAxisY);
  data->AddCurve(cfCurve);
  data->AddCurve(PointsCurve(porosity, CStringEx::LoadStringS(kPorosityAxis), kAxisY2));
  SetAxis(data->GetXAxis(), CStringEx::LoadStringS(kFluidPressureAxis));
  SetAxis(data->GetYAxis(), CStringEx::LoadStringS(kCumulativeCfAxis));
  FixAxis(data->GetYAxis(), 0.0, kCfHeadroom * (cf.empty() ? 0.0 : cfCurve->GetYMax()));
  SetAxis(data->GetY2Axis(), CStringEx::LoadStringS(kPorosityAxis));
}

// A curve of the PVT data on an axis, or nothing when the data cannot make it.
CCurveObj* AddPVTCurve(CPlotData* data, CCurveObj* curve, int yAxis) {
  if (!curve) return nullptr;
  curve->SetYAxis(yAxis);
  data->AddCurve(curve);
  return curve;
}

void BuildBoRsPlot(CVornCase& vornCase, CPlotData* data) {
  CPVTData& pvt = vornCase.GetPVTData();
  CCurveObj* bo = AddPVTCurve(data, pvt.CreateBoCurve(), kAxisY);
  CCurveObj* rs = AddPVTCurve(data, pvt.CreateRsCurve(), kAxisY2);
  SetAxis(data->GetXAxis(), PressureTitle());
  SetAxis(data->GetYAxis(), Joined("%s %s", "Bo", "(RB/STB)"));
  FixAxis(data->GetYAxis(), 1.0, kHeadroom * (bo ? bo->GetYMax() : 1.0));
  SetAxis(data->GetY2Axis(), Joined("%s %s", "Rs", "(Mscf/STB)"));
  FixAxis(data->GetY2Axis(), 0.0, kHeadroom * (rs ? rs->GetYMax() : 0.0));
}

void BuildBgZPlot(CVornCase& vornCase, CPlotData* data) {
  CPVTData& pvt = vornCase.GetPVTData();
  AddPVTCurve(data, pvt.CreateBgCurve(), kAxisY);
  AddPVTCurve(data, pvt.CreateZCurve(), kAxisY2);
  SetAxis(data->GetXAxis(), PressureTitle());
  SetAxis(data->GetYAxis(), Joined("%s %s", "Bg", " (RB/Mscf)"));
  SetAxis(data->GetY2Axis(), CStringEx::LoadStringS(kZAxis));
}

void BuildBwPlot(CVornCase& vornCase, CPlotData* data) {
  AddPVTCurve(data, vornCase.GetPVTData().CreateBwCurve(), kAxisY);
  SetAxis(data->GetXAxis(), PressureTitle());
  SetAxis(data->GetYAxis(), Joined("%s %s", "Bw", "(RB/STB)"));
}

void SaturationAxis(CPlotData* data) {
  SetAxis(data->GetXAxis(), SaturationTitle("Sliq"));
  FixAxis(data->GetXAxis(), 0.0, 1.0);
}

void BuildRelPermPlot(CVornCase& vornCase, CPlotData* data) {
  const CWellData& wells = vornCase.GetWellData();
  if (CCurveObj* kro = wells.CreateKroCurve()) {
    StyleLine(kro, "Kro", kGreen);
    data->AddCurve(kro);
  }
  if (CCurveObj* krg = wells.CreateKrgCurve()) {
    StyleLine(krg, "Krg", kDarkRed);
    data->AddCurve(krg);
  }
  SaturationAxis(data);
  SetAxis(data->GetYAxis(), SaturationTitle("Kro & Krg"));
  FixAxis(data->GetYAxis(), 0.0, 1.0);
}

void BuildKgKoPlot(CVornCase& vornCase, CPlotData* data) {
  CCurveObj* ratio = vornCase.GetWellData().CreateKrgKroCurve();
  SaturationAxis(data);
  SetAxis(data->GetYAxis(), CStringEx::LoadStringS(kKgKoAxis), kLogarithmic);
  if (!ratio) return;
  StyleLine(ratio, "Kg/Ko", kDarkRed);
  data->AddCurve(ratio);
  FixAxis(data->GetYAxis(), ratio->GetYMin(), ratio->GetYMax());
}

struct ReviewPlot {
  int kind;
  UINT title;
  void (*build)(CVornCase&, CPlotData*);
};

constexpr ReviewPlot kReviewPlots[] = {
    {kCfPlot, kCfTitle, BuildCfPlot},          {kBoRsPlot, kBoRsTitle, BuildBoRsPlot},
    {kBgZPlot, kBgZTitle, BuildBgZPlot},       {kBwPlot, kBwTitle, BuildBwPlot},
    {kRelPermPlot, kRelPermTitle, BuildRelPermPlot}, {kKgKoPlot, kKgKoTitle, BuildKgKoPlot},
};

const ReviewPlot* FindReviewPlot(int kind) {
  for (const ReviewPlot& plot : kReviewPlots) {
    if (plot.kind == kind) return &plot;
  }
  return nullptr;
}

BOOL Refuse(UINT message, int showMessage, UINT type = MB_OK) {
  if (showMessage) AfxMessageBox(message, type);
  return FALSE;
}

}  // namespace

bool IsReviewPlotKind(int kind) { return FindReviewPlot(kind) != nullptr; }

BOOL FillPlotData(CVornCase& vornCase, int kind, CPlotData* data) {
  const ReviewPlot* plot = FindReviewPlot(kind);
  if (!plot || !data) return FALSE;
  data->SetTitle(plot->title);
  plot->build(vornCase, data);
  return TRUE;
}

BOOL CheckReviewPlotData(CVornCase& vornCase, int kind, int showMessage) {
  const CPVTData& pvt = vornCase.GetPVTData();
  switch (kind) {
    case kCfPlot:
      return vornCase.GetReservoirData().GetCfTableSize() >= 2 ? TRUE : Refuse(kNoCfData, showMessage);
    case kBoRsPlot:
      return pvt.HasBoData() ? TRUE : Refuse(kBoMissing, showMessage);
    case kBgZPlot:
      return pvt.HasBgData() ? TRUE : Refuse(kBgMissing, showMessage);
    case kBwPlot:
      return pvt.HasBwData() ? TRUE : Refuse(kBwMissing, showMessage);
    case kRelPermPlot:
    case kKgKoPlot: {
      UINT id = 0;
      CString text;
      const double endPoint = vornCase.GetReservoirData().GetEndPointLiquidSaturation();
      if (vornCase.GetWellData().ValidateRelPerm(id, text, endPoint)) return TRUE;
      if (showMessage) AfxMessageBox(text, MB_OK | MB_ICONERROR, id);
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace vorn::plots
