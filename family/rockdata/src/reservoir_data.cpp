// The rock data's values and its formation compressibility.
#include "rockdata/reservoir_data.h"

#include <algorithm>

#include "core/no_value.h"

IMPLEMENT_DYNCREATE(CReservoirCumCf, CObjectEx)

namespace {

bool IsEntered(double value) { return value != CReservoirData::kNotEntered && vorn::HasValue(value); }

}  // namespace

CReservoirData::CReservoirData(const CReservoirData& other) { CopyFields(other); }

CReservoirData& CReservoirData::operator=(const CReservoirData& other) {
  if (this != &other) CopyFields(other);
  return *this;
}

CReservoirData::~CReservoirData() = default;

void CReservoirData::CopyFields(const CReservoirData& other) {
  m_dPi = other.m_dPi;
  m_dSwo = other.m_dSwo;
  m_dSog = other.m_dSog;
  m_dSwg = other.m_dSwg;
  m_nCfType = other.m_nCfType;
  m_nCfCorrelation = other.m_nCfCorrelation;
  m_dCf = other.m_dCf;
  m_dCw = other.m_dCw;
  m_nCwType = other.m_nCwType;
  m_dTVDSS = other.m_dTVDSS;
  m_dOBGradient = other.m_dOBGradient;
  m_dCfAquifer = other.m_dCfAquifer;
  m_CfTable.Clean();
  for (int i = 0; i < other.GetCfTableSize(); ++i) {
    const CReservoirCumCf* row = other.GetCfTableRow(i);
    if (row) AddCfTableRow(row->GetNetOverburden(), row->GetPorosity());
  }
  m_pCalculationPoints.reset();
}

double CReservoirData::GetOverburdenPressure() const {
  if (!IsEntered(m_dTVDSS) || !IsEntered(m_dOBGradient)) return kNotEntered;
  return m_dTVDSS * m_dOBGradient;
}

CReservoirCumCf* CReservoirData::GetCfTableRow(int i) const {
  if (i < 0) return nullptr;
  return static_cast<CReservoirCumCf*>(m_CfTable.GetAt(i));
}

void CReservoirData::AddCfTableRow(double netOverburden, double porosity) {
  m_CfTable.Add(new CReservoirCumCf(netOverburden, porosity));
}

double CReservoirData::GetCf(double p) const {
  if (m_nCfType == kCfVariable) return GetVariableCf(p);
  return IsEntered(m_dCf) ? m_dCf : kNotEntered;
}

double CReservoirData::GetCfAquifer() const {
  if (IsEntered(m_dCfAquifer)) return m_dCfAquifer;
  if (m_nCfType == kCfConstant && IsEntered(m_dCf)) return m_dCf;
  return kNotEntered;
}

// The table as points of pressure and porosity fraction, highest pressure first: the first row
// stands at Pi, every other at the overburden pressure less its net overburden. Rows at the
// pressure of an earlier row add nothing to interpolate with and are left out.
std::vector<CReservoirData::PorosityPoint> CReservoirData::PorosityPoints() const {
  std::vector<PorosityPoint> points;
  const double pob = GetOverburdenPressure();
  if (pob == kNotEntered || GetCfTableSize() < 2) return points;
  for (int i = 0; i < GetCfTableSize(); ++i) {
    const CReservoirCumCf* row = GetCfTableRow(i);
    if (!row) continue;
    const double pressure = i == 0 ? m_dPi : row->GetPres(pob);
    const bool repeated = std::any_of(points.begin(), points.end(),
                                      [&](const PorosityPoint& q) { return vorn::IsZeroDivisor(q.pressure - pressure); });
    if (!repeated) points.push_back({pressure, row->GetPorosity()});
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const PorosityPoint& a, const PorosityPoint& b) { return a.pressure > b.pressure; });
  return points;
}

double CReservoirData::GetVariableCf(double p) const {
  const std::vector<PorosityPoint> computed = m_pCalculationPoints ? std::vector<PorosityPoint>() : PorosityPoints();
  const std::vector<PorosityPoint>& points = m_pCalculationPoints ? *m_pCalculationPoints : computed;
  if (points.size() < 2) return kNotEntered;

  // The interval that holds p, or the end interval nearest to it.
  std::size_t upper = 0;
  while (upper + 2 < points.size() && p < points[upper + 1].pressure) ++upper;
  const PorosityPoint& a = points[upper];
  const PorosityPoint& b = points[upper + 1];
  const double fraction = a.fraction + (b.fraction - a.fraction) * (p - a.pressure) / (b.pressure - a.pressure);

  // At Pi the quotient has no value of its own: its limit is the slope of the interval there.
  if (vorn::IsZeroDivisor(m_dPi - p)) return (a.fraction - b.fraction) / (a.pressure - b.pressure);
  return (1.0 - fraction) / (m_dPi - p);
}

void CReservoirData::StartCalculation() {
  m_pCalculationPoints = std::make_unique<std::vector<PorosityPoint>>(PorosityPoints());
}

void CReservoirData::EndCalculation() { m_pCalculationPoints.reset(); }
