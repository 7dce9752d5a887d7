// The program walked as a user walks it: every item of every sample's outline is run, and each
// must open a window with content or a dialog, or say why not; closing it leaves nothing
// behind; the project saves and reopens equal. Each window's picture and a contact sheet of
// them all go to <build>/artifacts/shell/walk/, with a table of what each item did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walk_support.h"

namespace vorn::shell::test {
namespace {

class OutlineWalkTest : public WalkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OutlineWalkTest, EveryItemOpensSomethingClosesCleanAndTheProjectReopensEqual) {
  const std::string sample = GetParam();
  ASSERT_TRUE(Start({Example((sample + ".vrn").c_str())}));
  ASSERT_NE(Project(), nullptr);
  messages_.Clear();

  std::vector<Outcome> outcomes;
  ASSERT_GT(OutlineItems().size(), 10u);
  RunItems([&] { return OutlineItems(); }, sample, "", outcomes);
  WriteTableAndCheck(outcomes, sample, sample);
  WriteContactSheet(outcomes, sample);

  // Walking changed nothing that is saved: the project saves, and saves the same after reopening.
  EXPECT_FALSE(Project()->IsModified()) << "walking the outline changed the project";
  ExpectReopensEqual();
}

INSTANTIATE_TEST_SUITE_P(Samples, OutlineWalkTest,
::testing::ValuesIn(kSamples));

}  // namespace
}  // namespace vorn::shell::test
