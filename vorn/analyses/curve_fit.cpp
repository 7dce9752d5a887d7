#include "analyses/curve_fit.h"

#include <cmath>

#include "analyses/plane_fits.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/line_fit.h"
#include "model/common/numerics.h"
#include "model/case/vorn_doc.h"

namespace {

using vorn::model::kNoValue;

constexpr char kDateType = 'J';

// Julian dates become days since the project start.
double StartJulian() {
  const CVornDoc* doc = GetProjectDoc();
  return doc != nullptr ? doc->GetStartDate()->JulianValue() : 0.0;
}

template <class Fit>
void AddSelectedPoints(const CCurveObj& curve, Fit& fit) {
  const double xOrigin = curve.GetXType() == kDateType ? StartJulian() : 0.0;
  const double yOrigin = curve.GetYType() == kDateType ? StartJulian() : 0.0;
  Analysis::CVector x(1);
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT point{};
    curve.GetCurvePoint(i, &point);
    if (point.flag == 0 || !IsCurveValue(point.x) || !IsCurveValue(point.y)) continue;
    x[0] = point.x - xOrigin;
    fit.AddPoint(x, point.y - yOrigin);
  }
}

BOOL Failed(double& slope, double& intercept, double& error) {
  slope = kNoValue;
  intercept = kNoValue;
  error = kNoValue;
  return FALSE;
}

}  // namespace

BOOL FitCurveLine(const CCurveObj* curve, double& slope, double& intercept, double& error, BOOL withIntercept) {
  if (curve == nullptr) return Failed(slope, intercept, error);
  double fittedSlope = 0.0;
  double fittedIntercept = 0.0;
  double fittedError = 0.0;
  if (withIntercept) {
    CLinearFitUnknownSigmaPlaneIntercept fit(2);
    AddSelectedPoints(*curve, fit);
    if (!fit.Calculate()) return Failed(slope, intercept, error);
    fittedIntercept = fit.GetIntercept();
    fittedSlope = fit.GetSlope(0);
    fittedError = vorn::model::FitErrorPercent(fit);
  } else {
    CLinearFitUnknownSigmaPlaneNoIntercept fit(2);
    AddSelectedPoints(*curve, fit);
    if (!fit.Calculate()) return Failed(slope, intercept, error);
    fittedSlope = fit.GetSlope(0);
    fittedError = vorn::model::FitErrorPercent(fit);
  }
  if (!std::isfinite(fittedSlope) || !std::isfinite(fittedIntercept)) return Failed(slope, intercept, error);
  slope = fittedSlope;
  intercept = fittedIntercept;
  error = fittedError;
  return TRUE;
}

void SetCurveTitles(CCurveObj* curve, int titleId, int xTitleId, int yTitleId) {
  if (curve == nullptr) return;
  // The legend shows the title as the plot has it: "%1" filled.
  CString name = CStringEx::LoadStringS(static_cast<UINT>(titleId));
  name.Replace("%1", "Plot");
  curve->SetName(name);
  curve->SetXTitle(CStringEx::LoadStringS(static_cast<UINT>(xTitleId)));
  curve->SetYTitle(CStringEx::LoadStringS(static_cast<UINT>(yTitleId)));
}
