#pragma once
// The apparent in-place analyses: for every eligible pressure point the apparent OGIP
// F / (Eg + Efwg) or the apparent OOIP F / (total oil-zone expansion), against time or against
// the voidage F. Without water influx the points lie on a level line at the in-place volume;
// the builder fits a line with intercept, whose intercept is the estimate.
#include "analyses/apparent_ohip.h"

class CCurveObj;
class CGraphAnnotation;

// What one apparent kind plots.
struct CApparentInPlaceKind {
  int kind;
  bool againstTime;  // else against the voidage F
  bool oil;          // the apparent OOIP, else the apparent OGIP
  int xTitleId;
  int yTitleId;
  int titleId;
};

class CApparentInPlace : public CApparentOHIP {
 public:
  CApparentInPlace(CVornCase* vornCase, const CApparentInPlaceKind& kind);

  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override { return m_Kind.yTitleId; }
  int GetPlotTitleId() const { return m_Kind.titleId; }

  // The steps of every pressure entry but the first and those at Pi, and one point per
  // eligible step, selected or not. A calendar project's time curve is on a date axis.
  void CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels);

 private:
  const CApparentInPlaceKind& m_Kind;
};

class CApparentOGIPvsTime : public CApparentInPlace {
 public:
  explicit CApparentOGIPvsTime(CVornCase* vornCase);
  static int GetTitleId();
  using CApparentInPlace::CalculateCurve;
  // The case argument is not used: the analysis' own case is.
  void CalculateCurve(CVornCase*, CCurveObj* curve, CGraphAnnotation* labels) { CalculateCurve(curve, labels); }
};

class CApparentOGIPvsVoidage : public CApparentInPlace {
 public:
  explicit CApparentOGIPvsVoidage(CVornCase* vornCase);
  static int GetTitleId();
  using CApparentInPlace::CalculateCurve;
  void CalculateCurve(CVornCase*, CCurveObj* curve, CGraphAnnotation* labels) { CalculateCurve(curve, labels); }
};

class CApparentOOIPvsTime : public CApparentInPlace {
 public:
  explicit CApparentOOIPvsTime(CVornCase* vornCase);
  static int GetTitleId();
};

class CApparentOOIPvsVoidage : public CApparentInPlace {
 public:
  explicit CApparentOOIPvsVoidage(CVornCase* vornCase);
  static int GetTitleId();
};
