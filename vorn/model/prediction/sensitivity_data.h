#pragma once
// CSensitivityData: the settings and chosen values of an analysis' sensitivity study, one or
// two aquifer parameters varied with one curve per value.
#include <array>

#include "archive/object_ex.h"
#include "core/collections.h"
#include "core/cstring.h"

class CArchiveEx;

class CSensitivityData : public CObjectEx {
  DECLARE_DYNCREATE(CSensitivityData)
 public:
  static constexpr int kCurveValues = 7;

  CSensitivityData();
  CSensitivityData(const CSensitivityData& other);
  CSensitivityData& operator=(const CSensitivityData& other);
  // Every member, the name list and the curve values included.
  void Copy(const CSensitivityData& src) { *this = src; }
  // Six curves, all values 0.
  void ResetValues();

  int GetActive() const { return m_nActive; }
  void SetActive(int active) { m_nActive = active; }
  const CStringArray& GetParameterNames() const { return m_ParameterNames; }
  CStringArray& GetParameterNames() { return m_ParameterNames; }
  const CString& GetParameter1() const { return m_csParameter1; }
  void SetParameter1(const CString& name) { m_csParameter1 = name; }
  const CString& GetParameter2() const { return m_csParameter2; }
  void SetParameter2(const CString& name) { m_csParameter2 = name; }
  int GetPoints() const { return m_nPoints; }
  void SetPoints(int points) { m_nPoints = points; }
  int GetCurves() const { return m_nCurves; }
  void SetCurves(int curves) { m_nCurves = curves; }
  double GetMin() const { return m_dMin; }
  void SetMin(double v) { m_dMin = v; }
  double GetMax() const { return m_dMax; }
  void SetMax(double v) { m_dMax = v; }
  // Curve value i (0 to 6); 0 outside, and not written.
  double GetCurveValue(int i) const;
  void SetCurveValue(int i, double value);
  int GetActiveCurve() const { return m_nActiveCurve; }
  void SetActiveCurve(int curve) { m_nActiveCurve = curve; }
  double GetParameter1Value() const { return m_dParameter1Value; }
  void SetParameter1Value(double v) { m_dParameter1Value = v; }
  double GetParameter2Value() const { return m_dParameter2Value; }
  void SetParameter2Value(double v) { m_dParameter2Value = v; }
  double GetA() const { return m_da; }
  void SetA(double v) { m_da = v; }
  double GetRD() const { return m_drD; }
  void SetRD(double v) { m_drD = v; }
  double GetZD() const { return m_dzD; }
  void SetZD(double v) { m_dzD = v; }
  double GetJ() const { return m_dJ; }
  void SetJ(double v) { m_dJ = v; }

  // The legend text of a curve.
  CString GetParameterLabel(int curve) const;

  // The keys, with no section line of their own (they follow the analysis' flag). The last
  // three are read only from files above version 2.01; a damaged study changes nothing.
  void Serialize(CArchiveEx& archive) override;

 private:
  int m_nActive = 0;
  CStringArray m_ParameterNames;
  CString m_csParameter1;
  CString m_csParameter2;
  int m_nPoints = 50;
  int m_nCurves = 6;
  double m_dMin;
  double m_dMax;
  std::array<double, kCurveValues> m_CurveValues{};
  int m_nActiveCurve = 0;
  double m_dParameter1Value;
  double m_dParameter2Value;
  double m_da = -1.0;
  double m_drD = -1.0;
  double m_dzD = -1.0;
  double m_dJ = -1.0;
};
