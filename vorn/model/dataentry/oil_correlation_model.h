#pragma once
// The oil correlation pages' rules without windows: the Standing / Vasquez & Beggs inputs as
// shown (separator pressure in psig) and stored (psia), and the flash values at Pb.
#include "model/dataentry/page_commit.h"

class CPVTData;

namespace vorn::model {

inline constexpr int kBofEdit = 1124;
inline constexpr int kRsfEdit = 1125;
inline constexpr double kAtmosphere = 14.7;

struct COilCorrelationEntry {
  double oilAPI = 0.0;
  double gasGravity = 0.0;
  double separatorPsig = 0.0;
  double separatorTemperature = 0.0;
};
COilCorrelationEntry OilCorrelationOf(const CPVTData& pvt);
// The gravities, the separator only with its fields shown (a blank edit keeps the value); a
// given bubble point gives the initial producing GOR of the new gravities.
void StoreOilCorrelation(CPVTData& work, const COilCorrelationEntry& entry, bool separator);

// Bof, then Rsf: an empty Bof takes the focus without a message, an empty Rsf says so.
CPageCommit StoreFlashValues(CPVTData& work, double bof, double rsf);

}  // namespace vorn::model
