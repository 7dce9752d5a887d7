#pragma once
// Result curves of a case's step table for the prediction and history plots: each a new
// default-style curve that the caller owns, filled from the steps in order.
#include <vector>

#include "core/wintypes.h"

class CCurveObj;
class CStepTable;
class CVornCase;

namespace vorn::model {

// How the steps become points (n steps, v_i the value at step i):
// kStep      2(n-1) points (x_{i-1}, v_i), (x_i, v_i): an interval's rate drawn flat;
// kMidpoint  n-1 points at the middle of each interval;
// kPerStep   n points (x_i, v_i);
// kFromStep1 n-1 points (x_i, v_i), i = 1..n-1.
enum class EStepCurveForm { kStep, kMidpoint, kPerStep, kFromStep1 };

int StepCurvePointCount(EStepCurveForm form, int nSteps);

enum class EResultCurve {
  kQoQw, kQwi, kQo, kQg, kQw, kQc, kQgi, kGOR, kNetGOR,
  kNpWp, kWi, kNp, kGp, kGi,
  kCumSDI, kCumGDI, kCumWDI, kCumFDI, kIncSDI, kIncGDI, kIncWDI, kIncFDI,
  kAquiferSweep, kGasCapSweep,
  kVoidageRate, kInfluxInjectionRate, kVoidageCumulative, kInfluxInjectionCumulative,
  kVo, kVg, kVw, kNet, kGross,
};

// The curve of the first n steps of the table (fewer when the table is shorter). The oil
// in place N is the divisor of the recovery of the net and gross curves.
CCurveObj* CreateResultCurve(const CStepTable& table, EResultCurve kind, int n, double ooip);
// The same from the case's prediction data and initial OOIP.
CCurveObj* CreateResultCurve(const CVornCase& vornCase, EResultCurve kind, int n);

// The recovery of a cumulative oil production: Np / N x 100 when in percent (no value when N
// counts as zero), else Np itself; no value without an Np.
double RecoveryOf(double np, double ooip, bool percent);

// A point's flag from a stored selection of a recovery plot: the stored one while the list
// reaches the point, else selected.
char StoredSelectionFlag(const std::vector<UINT>& selection, int i);

// The look of the recovery point curves: red symbols without a line, no name, the left axis
// and a numeric x; the curve is scaled.
void SetRecoveryPointsStyle(CCurveObj& curve);

// Water-oil ratio against recovery, one point per step; a step without both rates above 1e-7
// has no value and is deselected, the others take the stored WOR selection when there is one.
CCurveObj* CreateWORvsRecoveryCurve(CVornCase& vornCase, int n);

// The fitted line y = slope x + intercept drawn between the first and last y of the curve.
CCurveObj* CreateFitLineCurve(const CCurveObj& curve, double slope, double intercept);

}  // namespace vorn::model
