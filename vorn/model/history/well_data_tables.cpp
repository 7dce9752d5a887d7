// The relative permeability and viscosity tables of the well data.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "controls/double.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model/common/numerics.h"
#include "model/common/row_lists.h"
#include "model/history/well_data.h"

namespace {

constexpr UINT kIncompleteMessage = 2495;
constexpr UINT kSaturationRangeMessage = 2482;
constexpr UINT kEntireRangeMessage = 2497;
constexpr UINT kKroRangeMessage = 2483;
constexpr UINT kKrgRangeMessage = 2484;
constexpr double kSaturationTolerance = 0.001;
// How far below the first row a saturation may lie and still use the first interval.
constexpr double kBelowTableTolerance = 0.05;

using vorn::model::HasRow;
using vorn::model::IsZeroDivisor;
using RelPermRow = CWellData::RelPermRow;
using ViscosityRow = CWellData::ViscosityRow;

auto Key(const RelPermRow& r) { return std::tie(r.so, r.kro, r.krg); }
auto Key(const ViscosityRow& r) { return std::tie(r.p, r.uo, r.ug); }

// The index of the first row ordered after (x, 0, 0); the row count when none is.
template <class Row>
std::size_t FirstAfter(const std::vector<Row>& rows, double x) {
  const Row probe{x, 0.0, 0.0};
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return Key(probe) < Key(r); });
  return static_cast<std::size_t>(it - rows.begin());
}

template <class Row>
void SortRows(std::vector<Row>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return Key(a) < Key(b); });
}

bool HasZeroPermeability(const RelPermRow& r) { return IsZeroDivisor(r.kro) || IsZeroDivisor(r.krg); }

BOOL Fail(UINT messageId, UINT& id, CString& text, double soMin) {
  id = messageId;
  text = CStringEx::LoadStringS(messageId);
  text.Replace("%1", CDouble::Format(soMin, 3, 1, 0));
  return FALSE;
}

}  // namespace

void CWellData::InsertRelPermRows(int i, int n) { vorn::model::InsertRows(m_RelPerm, i, n, RelPermRow{}); }
void CWellData::DeleteRelPermRows(int i, int n) { vorn::model::RemoveRows(m_RelPerm, i, n); }
void CWellData::SortRelPerm() { SortRows(m_RelPerm); }
double CWellData::GetRelPermSo(int i) const { return HasRow(m_RelPerm, i) ? m_RelPerm[i].so : 0.0; }
double CWellData::GetRelPermKro(int i) const { return HasRow(m_RelPerm, i) ? m_RelPerm[i].kro : 0.0; }
double CWellData::GetRelPermKrg(int i) const { return HasRow(m_RelPerm, i) ? m_RelPerm[i].krg : 0.0; }

void CWellData::SetRelPermSo(int i, double v) {
  if (HasRow(m_RelPerm, i)) m_RelPerm[i].so = v;
}
void CWellData::SetRelPermKro(int i, double v) {
  if (HasRow(m_RelPerm, i)) m_RelPerm[i].kro = v;
}
void CWellData::SetRelPermKrg(int i, double v) {
  if (HasRow(m_RelPerm, i)) m_RelPerm[i].krg = v;
}

BOOL CWellData::ValidateRelPerm(UINT& id, CString& text, double soMin) const {
  if (m_RelPerm.size() < 2) return Fail(kIncompleteMessage, id, text, soMin);
  const double first = m_RelPerm.front().so;
  const double last = m_RelPerm.back().so;
  if (std::fabs(first - soMin) > kSaturationTolerance || std::fabs(last - 1.0) > kSaturationTolerance) {
    const bool outside = soMin > first || last > 1.0;
    return Fail(outside ? kSaturationRangeMessage : kEntireRangeMessage, id, text, soMin);
  }
  for (const RelPermRow& r : m_RelPerm) {
    if (r.kro < 0.0 || r.kro > 1.0) return Fail(kKroRangeMessage, id, text, soMin);
    if (r.krg < 0.0 || r.krg > 1.0) return Fail(kKrgRangeMessage, id, text, soMin);
  }
  return TRUE;
}

BOOL CWellData::GetKrgKroRatio(double so, double& ratio) const {
  const std::size_t n = m_RelPerm.size();
  if (n < 2) return FALSE;
  const std::size_t after = FirstAfter(m_RelPerm, so);
  if (after == n) return FALSE;
  std::size_t r1 = 0;
  std::size_t r2 = 1;
  if (after == 0) {
    if (std::fabs(so - m_RelPerm[0].so) > kBelowTableTolerance) return FALSE;
  } else {
    r1 = after - 1;
    r2 = after;
    // Between two rows without gas permeability (above the critical gas saturation) no gas
    // flows, whatever the oil does.
    if (IsZeroDivisor(m_RelPerm[r1].krg) && IsZeroDivisor(m_RelPerm[r2].krg) && !IsZeroDivisor(m_RelPerm[r1].kro) &&
        !IsZeroDivisor(m_RelPerm[r2].kro)) {
      ratio = 0.0;
      return TRUE;
    }
    // An interval with a zero permeability moves one row away from the zero.
    if (HasZeroPermeability(m_RelPerm[r2])) {
      if (r1 == 0) return FALSE;
      --r1;
      --r2;
      if (HasZeroPermeability(m_RelPerm[r1]) || HasZeroPermeability(m_RelPerm[r2])) return FALSE;
    } else if (HasZeroPermeability(m_RelPerm[r1])) {
      if (r2 + 1 == n) return FALSE;
      ++r1;
      ++r2;
      if (HasZeroPermeability(m_RelPerm[r1]) || HasZeroPermeability(m_RelPerm[r2])) return FALSE;
    }
  }
  const RelPermRow& a = m_RelPerm[r1];
  const RelPermRow& b = m_RelPerm[r2];
  // The logarithms need positive permeabilities, the slope an interval of some saturation.
  if (a.kro <= 0.0 || a.krg <= 0.0 || b.kro <= 0.0 || b.krg <= 0.0 || HasZeroPermeability(a) ||
      HasZeroPermeability(b) || IsZeroDivisor(a.so - b.so)) {
    return FALSE;
  }
  const double l1 = std::log(a.krg / a.kro);
  const double l2 = std::log(b.krg / b.kro);
  ratio = vorn::model::GuardedExp(l2 + (l1 - l2) / (a.so - b.so) * (so - b.so));
  return TRUE;
}

namespace {

template <class Value>
CCurveObj* RelPermCurve(const std::vector<RelPermRow>& rows, const char* name, Value value) {
  CCurveObj* curve = CreateDefaultCurve(static_cast<int>(rows.size()));
  curve->SetName(name);
  for (std::size_t i = 0; i < rows.size(); ++i) curve->SetCurveData(static_cast<int>(i), rows[i].so, value(rows[i]));
  curve->ScaleCurve();
  return curve;
}

}  // namespace

CCurveObj* CWellData::CreateKroCurve() const {
  return RelPermCurve(m_RelPerm, "Kro", [](const RelPermRow& r) { return r.kro; });
}

CCurveObj* CWellData::CreateKrgCurve() const {
  return RelPermCurve(m_RelPerm, "Krg", [](const RelPermRow& r) { return r.krg; });
}

CCurveObj* CWellData::CreateKrgKroCurve() const {
  return RelPermCurve(m_RelPerm, "Kg/Ko", [](const RelPermRow& r) {
    return HasZeroPermeability(r) ? vorn::model::kNoValue : r.krg / r.kro;
  });
}

void CWellData::InsertViscosityRows(int i, int n) { vorn::model::InsertRows(m_Viscosities, i, n, ViscosityRow{}); }
void CWellData::DeleteViscosityRows(int i, int n) { vorn::model::RemoveRows(m_Viscosities, i, n); }
void CWellData::SortViscosity() { SortRows(m_Viscosities); }
double CWellData::GetViscosityP(int i) const { return HasRow(m_Viscosities, i) ? m_Viscosities[i].p : 0.0; }
double CWellData::GetViscosityUo(int i) const { return HasRow(m_Viscosities, i) ? m_Viscosities[i].uo : 0.0; }
double CWellData::GetViscosityUg(int i) const { return HasRow(m_Viscosities, i) ? m_Viscosities[i].ug : 0.0; }

void CWellData::SetViscosityP(int i, double v) {
  if (HasRow(m_Viscosities, i)) m_Viscosities[i].p = v;
}
void CWellData::SetViscosityUo(int i, double v) {
  if (HasRow(m_Viscosities, i)) m_Viscosities[i].uo = v;
}
void CWellData::SetViscosityUg(int i, double v) {
  if (HasRow(m_Viscosities, i)) m_Viscosities[i].ug = v;
}

BOOL CWellData::ValidateViscosity(UINT&, CString&) const { return TRUE; }

BOOL CWellData::GetViscositiesAt(double p, double& uo, double& ug) const {
  const std::size_t n = m_Viscosities.size();
  if (n < 2) return FALSE;
  // The interval of p; beyond either end the nearest interval extends the table.
  const std::size_t second = std::clamp<std::size_t>(FirstAfter(m_Viscosities, p), 1, n - 1);
  const ViscosityRow& earlier = m_Viscosities[second - 1];
  const ViscosityRow& later = m_Viscosities[second];
  if (IsZeroDivisor(earlier.p - later.p)) return FALSE;
  const double f = (p - later.p) / (earlier.p - later.p);
  ug = later.ug + (earlier.ug - later.ug) * f;
  uo = later.uo + (earlier.uo - later.uo) * f;
  return TRUE;
}
