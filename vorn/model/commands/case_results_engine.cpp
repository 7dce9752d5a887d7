// Saving results with the engine's own values: the aquifer constant each kind uses and the
// case's gas-in-place estimate.
#include "model/commands/analysis_results.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/engine/gas_in_place.h"

namespace vorn::model {

namespace {

class CCaseResultsEngine final : public IResultsEngine {
 public:
  explicit CCaseResultsEngine(CVornCase& vornCase) : m_Case(vornCase) {}

  double GetAnalysisAquiferU(const IAnalysisResults& analysis, int kind) override {
    return vorn::model::GetAnalysisAquiferU(m_Case, dynamic_cast<const IAnalysisAquiferValues*>(&analysis), kind);
  }
  double GetOGIPEstimate() override { return vorn::model::GetOGIPEstimate(m_Case, 0); }

 private:
  CVornCase& m_Case;
};

}  // namespace

BOOL SaveResults(CVornCase& vornCase, int kind) {
  CCaseResultsEngine engine(vornCase);
  return SaveResults(vornCase, kind, engine);
}

}  // namespace vorn::model
