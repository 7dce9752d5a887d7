#pragma once
// The straight line through the selected points of an analysis curve, and the titles of an
// analysis curve.
#include "core/wintypes.h"

class CCurveObj;

// Fits y = intercept + slope x (withIntercept TRUE) or y = slope x through the selected points
// of the curve, in curve order; date values ('J') count as days since the project start.
// Points without a value take no part. On success error is the coefficient of variation in
// percent (0 for points exactly on the line). A fit that cannot be made (too few points,
// points in a vertical line) or gives no finite numbers leaves slope, intercept and error
// without value (kNoValue) and returns FALSE.
BOOL FitCurveLine(const CCurveObj* curve, double& slope, double& intercept, double& error, BOOL withIntercept);

// The curve's title (name), X-axis and Y-axis titles from three string ids.
void SetCurveTitles(CCurveObj* curve, int titleId, int xTitleId, int yTitleId);
