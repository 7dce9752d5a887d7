#pragma once
// The initial saturations' rules, where they are entered and in the data checks: each one the
// reservoir type uses a fraction of at least 0 and less than 1, and with a gas cap Swg + Sog
// less than 1, so that no material-balance term divides by a hydrocarbon fraction of zero
// (1 - Swo, 1 - Swg, 1 - Swg - Sog). A saturation left blank is the completeness check's.
#include <optional>

#include "core/cstring.h"

namespace vorn::model {

struct CSaturationLayout;

enum class ESaturation { kSwo, kSog, kSwg };

struct CSaturations {
  double swo = 0.0;
  double sog = 0.0;
  double swg = 0.0;
};

struct CSaturationBreak {
  CString message;
  ESaturation field;  // the one to correct (Sog for the sum)
};

// The first rule broken among the saturations the layout uses; none when all hold.
std::optional<CSaturationBreak> BrokenSaturationRule(const CSaturations& values, const CSaturationLayout& used);
// The same for the project's reservoir type.
std::optional<CSaturationBreak> BrokenSaturationRule(const CSaturations& values);

}  // namespace vorn::model
