// The start-up decision: a file on the command line opens at once without a splash; without
// one the splash comes first and the picker after it (or at once when the splash is off).
#include <gtest/gtest.h>

#include "shell/app/startup.h"

namespace vorn::shell {
namespace {

TEST(StartupPlan, AFileTurnsTheSplashOffAndOpensAtOnce) {
  const CStartupPlan plan = PlanStartup(true, "/data/field.vrn");
  EXPECT_FALSE(plan.showSplash);
  EXPECT_EQ(plan.step, EStartupStep::kOpenFile);
  EXPECT_EQ(plan.fileName, "/data/field.vrn");
}

TEST(StartupPlan, WithoutAFileTheSplashComesFirstAndThePickerAfterIt) {
  const CStartupPlan plan = PlanStartup(true, "");
  EXPECT_TRUE(plan.showSplash);
  EXPECT_EQ(plan.step, EStartupStep::kAwaitSplash);
  const CStartupPlan quiet = PlanStartup(false, "");
  EXPECT_FALSE(quiet.showSplash);
  EXPECT_EQ(quiet.step, EStartupStep::kShowPicker);
}

}  // namespace
}  // namespace vorn::shell
