#include "shell/app/startup.h"

namespace vorn::shell {

CStartupPlan PlanStartup(bool splashWanted, const CString& fileName) {
  CStartupPlan plan;
  plan.fileName = fileName;
  // A file to open turns the splash off.
  plan.showSplash = splashWanted && fileName.IsEmpty();
  if (!fileName.IsEmpty()) {
    plan.step = EStartupStep::kOpenFile;
  } else {
    plan.step = plan.showSplash ? EStartupStep::kAwaitSplash : EStartupStep::kShowPicker;
  }
  return plan;
}

}  // namespace vorn::shell
