#pragma once
// The Tehrani analyses: the material balance F = N (Eo + Efwo) + G (Eg + Efwg) + U S solved for
// two or three unknowns at once by a regression through the origin (CTehraniAnalysis, kinds 11,
// 17, 22, 27, 28, 29), or, with U known, F - U S against one expansion term as a line through
// the origin (the three subclasses, kinds 8, 19, 24). The slope holds the first coefficient
// (G of kinds 11 and 8, N of the oil kinds); kinds 28 and 29 keep G in the intercept as well.
// A fit that failed or never ran leaves every result it would have given without a value.
#include "analyses/apparent_ohip.h"
#include "analyses/tehrani_kinds.h"

class CCurveObj;
class CGraphAnnotation;
class CVornCase;

class CTehraniAnalysis : public CApparentOHIP {
 public:
  CTehraniAnalysis(CVornCase* vornCase, int kind);
  ~CTehraniAnalysis() override = default;

  // The plot title id of a kind; 0 for a kind that is not a Tehrani kind.
  static UINT GetPlotTitleId(int kind);
  UINT GetTitleId() const { return GetPlotTitleId(GetAnalysisType()); }
  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override;

  // The influx sum takes part, as a variable or with a known U.
  BOOL UsesInflux() const;

  // The regression of the plane kinds; the line kinds fit their curve instead.
  void Calculate() override;

  // The aquifer constant of the kinds that fit it (11, 22, 27, 29).
  double GetFittedU() const override { return m_dFittedU; }
  // G Bg / (N Bo) at the first point (kinds 28, 29).
  double GetMRatio() const { return m_dMRatio; }
  // G of the oil kinds that fit both (17, 28, 29).
  double GetSecondCoefficient() const { return m_dSecondCoefficient; }
  double GetSecondInPlace() const override { return m_dSecondCoefficient; }
  double GetMResult() const override { return m_dMRatio; }

 protected:
  // The row of this object's kind; null for a kind that is not a Tehrani kind.
  const vorn::analyses::CTehraniKind* Kind() const { return m_pKind; }
  // Every result without a value, before a run.
  void ClearOwnResults();

 private:
  const vorn::analyses::CTehraniKind* m_pKind;
  double m_dFittedU;
  double m_dMRatio;
  double m_dSecondCoefficient;
};

// The kinds with U known (8, 19, 24): F - U S against one expansion term, a line through the
// origin fitted by FitCurveLine.
class CTehraniLineAnalysis : public CTehraniAnalysis {
 public:
  using CTehraniAnalysis::CTehraniAnalysis;
  // Kind 8 plots every eligible point, a deselected one as such; kinds 19 and 24 only the
  // selected ones.
  void CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels);
};

// G with U specified (kind 8).
class COGIPTehraniUspecAnalysis : public CTehraniLineAnalysis {
 public:
  using CTehraniLineAnalysis::CTehraniLineAnalysis;
};

// N with U specified (kind 19).
class COOIPTehraniUspecAnalysis : public CTehraniLineAnalysis {
 public:
  using CTehraniLineAnalysis::CTehraniLineAnalysis;
};

// N with m and U specified (kind 24).
class COOIPTehraniMUspecAnalysis : public CTehraniLineAnalysis {
 public:
  using CTehraniLineAnalysis::CTehraniLineAnalysis;
};
