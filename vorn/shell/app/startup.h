#pragma once
// What start-up does after the main frame exists: a project named on the command line opens at
// once (no splash, no picker); without one the splash shows and the picker follows it.
#include "core/cstring.h"

namespace vorn::shell {

enum class EStartupStep {
  kOpenFile,       // show the main window, open the named project
  kShowPicker,     // show the main window, then the project picker
  kAwaitSplash,    // the splash's end shows the main window and the picker
};

struct CStartupPlan {
  bool showSplash = true;
  EStartupStep step = EStartupStep::kAwaitSplash;
  CString fileName;
};

// splashWanted: what the command line asked for (a "-nologo" flag turns it off).
CStartupPlan PlanStartup(bool splashWanted, const CString& fileName);

}  // namespace vorn::shell
