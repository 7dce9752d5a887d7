#pragma once
// The Tehrani regression: the withdrawal of every selected step regressed through the origin on
// the terms of its kind. Kept apart from the analysis object so that it reads only steps.
#include <vector>

#include "analyses/tehrani_kinds.h"
#include "model/common/numerics.h"

class CApparentOHIPStep;

namespace vorn::analyses {

// A term of the material balance at one step; no value when a part of it has none.
double TehraniTermValue(TehraniTerm term, const CApparentOHIPStep& step);

// The value regressed at one step: F, or F - U x S for the kinds with a known U (no value when
// U or S has none).
double TehraniRegressedValue(const CTehraniKind& kind, const CApparentOHIPStep& step, double knownU);

// The coefficients of one regression. Every value is the no-value marker unless the fit
// succeeded and the kind determines it.
struct CTehraniPlaneResult {
  bool fitted = false;
  double inPlace = vorn::model::kNoValue;
  double secondInPlace = vorn::model::kNoValue;
  double fittedU = vorn::model::kNoValue;
  double mRatio = vorn::model::kNoValue;
  // The coefficient of variation in percent.
  double error = vorn::model::kNoValue;
};

// Regresses the eligible and selected steps that have every value, in order. The m ratio takes Bg and Bo of the
// first step (the first pressure entry), eligible or not. Fewer selected steps than
// variables, or terms that do not tell the variables apart, give a result not fitted.
CTehraniPlaneResult FitTehraniPlane(const CTehraniKind& kind, const std::vector<const CApparentOHIPStep*>& steps,
                                    double knownU);

}  // namespace vorn::analyses
