#pragma once
// The shell's name for what it reads of a view of one case (model/case/case_window.h).
#include "model/case/case_window.h"

namespace vorn::shell {
using vorn::model::ICaseWindow;
}  // namespace vorn::shell
