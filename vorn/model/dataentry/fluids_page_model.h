#pragma once
// The Initial Hydrocarbons In Place page's rules: which of OOIP, m and OGIP a reservoir type
// offers, and the commit, which checks m and asks about open prediction plots before it
// writes.
#include <functional>

#include "model/dataentry/page_commit.h"

class CVornCase;
class CVornDoc;

namespace vorn::model {

inline constexpr int kOOIPEdit = 1032;
inline constexpr int kMRatioEdit = 1033;
inline constexpr int kOGIPEdit = 1034;

struct CFluidsLayout {
  bool ooip = false;
  bool mRatio = false;
  bool ogip = false;
};
// Gas: OGIP; black oil: OOIP, and m with a gas cap.
CFluidsLayout FluidsLayout(int reservoirType, int gasCap);

// OOIP, m and OGIP as shown: missing ones as the no-value marker.
struct CFluidsInPlace {
  double ooip = 0.0;
  double mRatio = 0.0;
  double ogip = 0.0;
};
CFluidsInPlace FluidsInPlaceOf(const CVornCase& vornCase);

// Asked when open prediction plots need a value the commit leaves missing ("OOIP" or
// "OGIP"): TRUE closes them and goes on.
using CCloseDependentWindows = std::function<bool(const CString& missingName)>;

// Only the offered values are written; a missing m where m is offered is refused ("mRatio is
// invalid. Please enter another value."), and so is a No to the question.
CPageCommit CommitFluidsInPlace(CVornCase& vornCase, CVornDoc& project, const CFluidsInPlace& values,
                                const CCloseDependentWindows& askToClose);

}  // namespace vorn::model
