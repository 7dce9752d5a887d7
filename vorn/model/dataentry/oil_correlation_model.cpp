#include "model/dataentry/oil_correlation_model.h"

#include "controls/stringex.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/pvt_options_model.h"
#include "model/pvt/pvt_data.h"

namespace vorn::model {

namespace {
constexpr unsigned kRsfMissingText = 3119;
}

COilCorrelationEntry OilCorrelationOf(const CPVTData& pvt) {
  return {ShownValue(pvt.GetAPI()), ShownValue(pvt.GetSGg()),
          IsMissing(pvt.GetSepPres()) ? vorn::kNoValue : pvt.GetSepPres() - kAtmosphere, ShownValue(pvt.GetSepTemp())};
}

void StoreOilCorrelation(CPVTData& work, const COilCorrelationEntry& entry, bool separator) {
  // A blank edit keeps what the fluid had: the correlations need every input.
  if (vorn::HasValue(entry.gasGravity)) work.SetSGg(entry.gasGravity);
  if (vorn::HasValue(entry.oilAPI)) work.SetAPI(entry.oilAPI);
  if (separator) {
    if (vorn::HasValue(entry.separatorTemperature)) work.SetSepTemp(entry.separatorTemperature);
    if (vorn::HasValue(entry.separatorPsig)) work.SetSepPres(entry.separatorPsig + kAtmosphere);
  }
  if (work.GetSpecOilCond() == 0) {
    const double gor = SolutionGORAt(work, work.GetOilFVFCor(), work.GetPb());
    if (vorn::HasValue(gor)) work.SetGOR(gor);
  }
}

CPageCommit StoreFlashValues(CPVTData& work, double bof, double rsf) {
  if (IsMissing(bof)) return CPageCommit::Refused(CString(), kBofEdit);
  work.SetFlashBob(bof);
  if (IsMissing(rsf)) return CPageCommit::Refused(CStringEx::LoadStringS(kRsfMissingText), kRsfEdit);
  work.SetFlashRsb(rsf);
  return CPageCommit::Done();
}

}  // namespace vorn::model
