#pragma once
// The p/z analysis of a gas: p/z against Gt, and the corrected (1 - A) p/z, where A holds the
// formation and water expansion from the Pi estimate down to p. Kind 3 fits the corrected curve
// by the case's Pi option: a free intercept (0), a line through the p/z of the first entry (1),
// or a free intercept from which the initial pressure itself is found again and again until it
// settles (2). Kind 6 draws the water-out line instead and fits nothing.
//
// The OGIP is -intercept / slope. Its own save stores the OGIP (or, under option 2, the found
// Pi) and refuses a value no fit produced.
#include "analyses/apparent_ohip.h"
#include "model/common/analysis_kind.h"

class CCurveObj;
class CGraphAnnotation;
class CVornCase;

class COGIPPoverZ : public CApparentOHIP {
 public:
  static constexpr int kFitKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPPoverZ);
  static constexpr int kWaterOutKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPPoverZWaterOut);
  // The passes of one build at most, however the Pi estimate moves.
  static constexpr int kMaxPasses = 10;
  // The water-out line: its first step's point at both ends and 50 points from pzi down to 0.
  static constexpr int kWaterOutPoints = 52;

  // kind 3 or 6; another kind gives kind 3.
  COGIPPoverZ(CVornCase* vornCase, int kind);

  static int GetTitleId();
  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override;

  // The Pi estimate (and the one before it) become the case's Pi; no Pi found by a fit yet.
  void ResetPi();
  // Every entry is a step; one point per step on each curve (the labels on the corrected one),
  // and the water-out line when its curve is given. Each step keeps its A.
  void CalculateCurves(CCurveObj* pz, CCurveObj* corrected, CCurveObj* waterOut, CGraphAnnotation* labels);
  using CApparentOHIP::FitLine;
  // Fits the corrected curve by the Pi option; under option 2 a successful fit moves the Pi
  // estimate to the pressure whose p/Z is the intercept. FALSE, and no line, on failure.
  BOOL FitLine(CCurveObj* corrected);
  // Under option 2 only: TRUE while the last fit moved the estimate by 1e-5 of it or more.
  BOOL IsPiChanging() const;
  // A build: ResetPi, then the curves (and, for kind 3, the fit) again while the estimate
  // moves, kMaxPasses at most. Returns the passes made.
  int CalculateUntilPiSettles(CCurveObj* pz, CCurveObj* corrected, CCurveObj* waterOut, CGraphAnnotation* labels);

  // The estimate the corrections use.
  double GetPiEstimate() const { return m_dPiEstimate; }
  // The Pi the fits of this build found under option 2; no value when none did.
  double GetFittedPi() const;
  // -intercept / slope; no value without a line or for a slope that counts as zero.
  double GetOGIP() const;

  // Asks to store the OGIP (the found Pi under option 2) and stores it on OK. A value no fit
  // produced is shown as "??" and cannot be stored. TRUE always: nothing is left to the case.
  BOOL SaveResults() override;

 private:
  void FillWaterOutLine(CCurveObj& waterOut) const;
  BOOL FitThroughFirstPoint(const CCurveObj& corrected);
  void SaveOGIP();
  void SaveFittedPi();

  double m_dPiEstimate = 0.0;
  double m_dPreviousPiEstimate = 0.0;
  bool m_bPiFitted = false;
};
