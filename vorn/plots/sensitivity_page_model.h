#pragma once
// The "Sensitivities" sheet's rules without its windows: whether the study can be switched on
// for the case's aquifer, the second parameter's list and what it enables, the spin step of
// "a", the defaults the two "Get Defaults" buttons give, and the check of the page's values
// before the study takes them.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "model/dataentry/page_commit.h"

class CSensitivityData;
class CVornCase;

namespace vorn::plots {

// The page's controls that a refusal puts the focus on.
inline constexpr int kMinimumEdit = 1287;
inline constexpr int kMaximumEdit = 1288;
inline constexpr int kPointsGrid = 1290;

// Steady-state Schilthuis and pot aquifers of the three geometries have no constant to vary.
bool CanEnableSensitivity(int geometry, int flowModel);

// "<none>" and then every name but the first parameter.
std::vector<CString> SecondParameterNames(const CStringArray& names, const CString& first);

// What the second group offers for its parameter: nothing for "<none>"; "a" counts 2 to 6 by
// the spin alone; the others 1 to 6, typed or spun.
struct CSecondGroupState {
  bool enabled = false;
  int spinMinimum = 1;
  int spinMaximum = 6;
  bool pointsReadOnly = false;
};
CSecondGroupState SecondGroupState(const CString& second);

// The spin of "a": two points a step, wrapping from 6 to 2 and from 2 to 6.
int SpinAroundCount(int position, int requestedDelta);

// "Get Defaults" of the first parameter: its range (rD by the geometry).
struct CRange {
  double minimum = 0.0;
  double maximum = 0.0;
};
CRange FirstParameterDefaults(const CString& first, int geometry);
// "Get Defaults" of the second parameter: values 1 to n of the study (a around the case's
// value, the others six log-spaced values over their range).
void SecondParameterDefaults(const CVornCase& vornCase, const CString& second, int count, CSensitivityData& study);

// What the page holds when its Apply runs.
struct CSensitivityPageValues {
  CString first;
  CString second;
  int firstPoints = 0;
  int secondPoints = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  // The points grid's rows, values 1 to n.
  std::vector<double> secondValues;
};

// The checks of the page's Apply in order; a refusal names the control for the focus.
vorn::model::CPageCommit CheckSensitivityPage(const CVornCase& vornCase, const CSensitivityPageValues& values);
// The checked values into the study: names, counts, range, values 1 to n and value 0 as the
// case's current value of the second parameter (J keeps its own).
void StoreSensitivityPage(const CVornCase& vornCase, const CSensitivityPageValues& values, CSensitivityData& study);

}  // namespace vorn::plots
