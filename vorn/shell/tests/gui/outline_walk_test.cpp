// The program walked as a user walks it: every item of every sample's outline is run, and each
// must open a window with content or a dialog, or say why not; closing it leaves nothing
// behind; the project saves and reopens equal. Each window's picture and a contact sheet of
// them all go to <build>/artifacts/shell/walk/, with a table of what each item did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/treectrl.h"
#include "walk_support.h"

namespace vorn::shell::test {
namespace {

class OutlineWalkTest : public WalkTest, public ::testing::WithParamInterface<const char*> {
 protected:
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

  // Every item below the root, depth first, with its path of texts.
  void Collect(HTREEITEM item, const std::string path, std::vector<std::pair<HTREEITEM, std::string>>& items) const {
    for (HTREEITEM child = Tree().GetChildItem(item); child; child = Tree().GetNextSiblingItem(child)) {
      const std::string name = path.empty() ? Text(Tree().GetItemText(child)) : path + " / " + Text(Tree().GetItemText(child));
      items.emplace_back(child, name);
      Collect(child, name, items);
    }
  }
  std::vector<std::pair<HTREEITEM, std::string>> Items() const {
    std::vector<std::pair<HTREEITEM, std::string>> items;
    for (HTREEITEM root = Tree().GetRootItem(); root; root = Tree().GetNextSiblingItem(root)) {
      items.emplace_back(root, Text(Tree().GetItemText(root)));
      Collect(root, items.back().second, items);
    }
    return items;
  }

  // Runs the item as a double click on it does.
  Outcome RunItem(HTREEITEM item, const std::string& path, const std::string& picture) {
    return Run(
        [&] {
          Tree().SelectItem(item);
          FindView<CVornTreeView>()->RunSelectedItem();
        },
        path, picture);
  }
};

TEST_P(OutlineWalkTest, EveryItemOpensSomethingClosesCleanAndTheProjectReopensEqual) {
  const std::string sample = GetParam();
  ASSERT_TRUE(Start({Example((sample + ".vrn").c_str())}));
  ASSERT_NE(Project(), nullptr);
  messages_.Clear();

  std::vector<Outcome> outcomes;
  const std::size_t count = Items().size();
  ASSERT_GT(count, 10u);
  for (std::size_t i = 0; i < count; ++i) {
    // An item may rebuild the outline: each is looked up again by its place.
    const auto items = Items();
    ASSERT_EQ(items.size(), count) << "the outline changed while walking it";
    outcomes.push_back(RunItem(items[i].first, items[i].second, PictureName(sample, "", i)));
  }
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
