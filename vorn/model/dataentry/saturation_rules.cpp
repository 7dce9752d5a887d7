#include "model/dataentry/saturation_rules.h"

#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/reservoir_page_model.h"
#include "model/dataentry/value_rules.h"

namespace vorn::model {

std::optional<CSaturationBreak> BrokenSaturationRule(const CSaturations& values, const CSaturationLayout& used) {
  const struct {
    bool used;
    double value;
    const char* name;
    ESaturation field;
  } rows[] = {{used.swo, values.swo, "Swo", ESaturation::kSwo},
              {used.sog, values.sog, "Sog", ESaturation::kSog},
              {used.swg, values.swg, "Swg", ESaturation::kSwg}};
  for (const auto& row : rows) {
    if (!row.used || IsMissing(row.value)) continue;
    const CValueRule rule = SaturationRule(row.name);
    // So close to 1 that the hydrocarbon fraction counts as zero breaks the rule too.
    if (!Holds(rule, row.value) || IsZeroDivisor(1.0 - row.value)) return CSaturationBreak{RuleMessage(rule), row.field};
  }
  // The gas cap's hydrocarbon: what water and residual oil leave of its pore volume.
  if (used.sog && used.swg && !IsMissing(values.sog) && !IsMissing(values.swg)) {
    const double hydrocarbon = 1.0 - values.swg - values.sog;
    if (!(hydrocarbon > 0.0) || IsZeroDivisor(hydrocarbon)) {
      return CSaturationBreak{"Swg + Sog must be less than 1: the gas cap must hold gas.", ESaturation::kSog};
    }
  }
  return std::nullopt;
}

std::optional<CSaturationBreak> BrokenSaturationRule(const CSaturations& values) {
  return BrokenSaturationRule(values, SaturationLayout(ProjectReservoirType(), ProjectGasCap()));
}

}  // namespace vorn::model
