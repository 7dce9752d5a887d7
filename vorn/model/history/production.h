#pragma once
// The production history of a case: dated records of cumulative production (Np, Gp, Wp) and
// injection (Gi, Wi). Times are days from the time origin: 0 in an elapsed-days project, the
// start date's Julian value in a project of dates.
#include <array>
#include <memory>

#include "archive/object_ex.h"

class CArchiveEx;
class CCurveObj;

class CProduction : public CObjectEx {
  DECLARE_DYNCREATE(CProduction)
 public:
  CProduction() = default;
  CProduction(const CProduction& other) = default;
  CProduction& operator=(const CProduction& other) = default;

  // Days from the time origin.
  double GetTime() const { return m_dTime; }
  void SetTime(double days) { m_dTime = days; }
  // The record's day as a Julian date (dates) or elapsed days.
  double GetTimeValue() const;
  void SetTimeValue(double timeValue);
  static double GetTimeAxisOrigin();

  double GetNp() const { return m_dNp; }
  void SetNp(double v) { m_dNp = v; }
  double GetGp() const { return m_dGp; }
  void SetGp(double v) { m_dGp = v; }
  double GetWp() const { return m_dWp; }
  void SetWp(double v) { m_dWp = v; }
  double GetGi() const { return m_dGi; }
  void SetGi(double v) { m_dGi = v; }
  double GetWi() const { return m_dWi; }
  void SetWi(double v) { m_dWi = v; }

  void Serialize(CArchiveEx& archive) override;
  // Reads one record; false, and the record unchanged, when it is not whole.
  bool Load(CArchiveEx& archive);

 private:
  double m_dTime = 0.0;
  double m_dNp = 0.0;
  double m_dGp = 0.0;
  double m_dWp = 0.0;
  double m_dGi = 0.0;
  double m_dWi = 0.0;
};

// The records (owned) with the interval rates and ratios derived from them and the curves of
// those quantities. Interval i lies between records i and i+1.
class CProductionArray : public CObExArray {
 public:
  // A cumulative of a record.
  using Quantity = double (CProduction::*)() const;

  CProductionArray();
  ~CProductionArray() override;

  CProduction* GetAt(int i) const;
  int GetCount() const { return GetSize(); }

  // Rates of interval i (volume per day, times 1000); 0 for an index outside the intervals
  // and for an interval of no time.
  double GetQo(int i) const;
  double GetQg(int i) const;
  double GetQw(int i) const;
  double GetQgi(int i) const;
  double GetQwi(int i) const;
  double GetLiquidRate(int i) const;
  // The gas rate with the condensate's gas equivalent x per unit of Np.
  double GetTotalGasRate(int i, double x) const;
  double GetMidTime(int i) const;
  double GetMidDays(int i) const;

  // Ratios of interval i; the no-value marker where the divisor counts as zero.
  double GetGOR(int i) const;
  double GetNetGOR(int i) const;
  double GetWOR(int i) const;
  double GetGWR(int i) const;
  double GetWaterCut(int i) const;
  // Gas over water in a dry-gas project, gas over total liquids otherwise.
  double GetGLR(int i) const;
  double GetCondensateYield(int i) const;
  double GetLiquidYield(int i) const;
  double GetWaterYield(int i) const;
  // Of record i.
  double GetCumGOR(int i) const;
  double GetCumWOR(int i) const;

  double GetLastGp() const;
  // Cumulatives at a time value, interpolated on the cached curve (or a curve made for it).
  double GetNpAt(double t) const;
  double GetGpAt(double t) const;
  double GetWpAt(double t) const;
  double GetGiAt(double t) const;
  double GetWiAt(double t) const;

  void BuildCurveCache();
  void FreeCurveCache();

  // New curves that the caller owns, on the y axis given.
  CCurveObj* CreateNpCurve(int axis) const;
  CCurveObj* CreateGpCurve(int axis) const;
  CCurveObj* CreateWpCurve(int axis) const;
  CCurveObj* CreateGiCurve(int axis) const;
  CCurveObj* CreateWiCurve(int axis) const;
  CCurveObj* CreateTotalLiquidsCurve(int axis) const;
  CCurveObj* CreateQoCurve(int axis) const;
  CCurveObj* CreateTotalLiquidsRateCurve(int axis) const;
  CCurveObj* CreateQgCurve(int axis) const;
  CCurveObj* CreateQgiCurve(int axis) const;
  CCurveObj* CreateQwCurve(int axis) const;
  CCurveObj* CreateQwiCurve(int axis) const;
  CCurveObj* CreateCondensateYieldCurve(int axis) const;
  CCurveObj* CreateLiquidYieldCurve(int axis) const;
  CCurveObj* CreateGORCurve(int axis) const;
  CCurveObj* CreateCumGORCurve(int axis) const;
  CCurveObj* CreateGLRCurve(int axis) const;
  CCurveObj* CreateCumWORCurve(int axis) const;
  CCurveObj* CreateWORCurve(int axis) const;
  CCurveObj* CreateWaterYieldCurve(int axis) const;
  CCurveObj* CreateGWRCurve(int axis) const;

  // The section "CProduction Array"; a damaged one leaves the records as they were.
  using CObExArray::Serialize;
  void Serialize(CArchiveEx& archive);

 private:
  double IntervalRate(int i, Quantity quantity) const;
  double CumulativeAt(int cache, Quantity quantity, double t) const;

  // Np, Gp, Wp, Gi, Wi against time, between BuildCurveCache and FreeCurveCache.
  std::array<std::unique_ptr<CCurveObj>, 5> m_CurveCache;
  // Whether each cached curve's times rise strictly (every real history's do).
  std::array<bool, 5> m_CacheRises{};
};
