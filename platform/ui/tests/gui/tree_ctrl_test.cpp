// The tree control: items are numbers with their texts, pictures and 32-bit data; what the
// user does reaches the parent as WM_NOTIFY, which gives it back to the tree first.
#include <gtest/gtest.h>

#include <vector>

#include "ui/docview.h"
#include "ui/treectrl.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

// A tree that hears its own notifications (reflected by its parent).
class CRecordingTree : public CTreeCtrl {
 public:
  std::vector<UINT> codes;
  LPARAM selectedData = 0;
  BOOL allowEdit = FALSE;
  CString editedText;

 protected:
  void OnSelChanged(NMHDR* header, LRESULT* result) {
    codes.push_back(TVN_SELCHANGED);
    selectedData = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.lParam;
    *result = 0;
  }
  void OnExpanded(NMHDR*, LRESULT* result) {
    codes.push_back(TVN_ITEMEXPANDED);
    *result = 0;
  }
  void OnBeginEdit(NMHDR*, LRESULT* result) { *result = allowEdit ? FALSE : TRUE; }
  void OnEndEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    editedText = info->item.pszText ? info->item.pszText : "(cancelled)";
    *result = TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRecordingTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnExpanded)
  ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginEdit)
  ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndEdit)
END_MESSAGE_MAP()

class TreeCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, "Tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 300)));
    frame_->ShowWindow(SW_SHOW);
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS, CRect(0, 0, 280, 280),
                             frame_, 100));
    Pump(50);
  }
  void TearDown() override {
    tree_.DestroyWindow();
    frame_->DestroyWindow();
    Pump(50);
  }
  HTREEITEM Insert(const char* text, HTREEITEM parent, LPARAM data) {
    CString label = text;
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = label.GetBuffer();
    insert.item.lParam = data;
    insert.item.iImage = 2;
    insert.item.iSelectedImage = 3;
    return tree_.InsertItem(&insert);
  }
  CFrameWnd* frame_ = nullptr;
  CRecordingTree tree_;
};

TEST_F(TreeCtrlTest, ItemsKeepTheirTextDataAndPlaceAndGoWithTheirParent) {
  const HTREEITEM project = Insert("Project", TVI_ROOT, 168);
  const HTREEITEM options = Insert("Options", project, 1000);
  const HTREEITEM log = Insert("Log", project, 1001);
  ASSERT_TRUE(project && options && log);
  EXPECT_NE(project, options);
  EXPECT_EQ(tree_.GetRootItem(), project);
  EXPECT_EQ(tree_.GetChildItem(project), options);
  EXPECT_EQ(tree_.GetNextSiblingItem(options), log);
  EXPECT_EQ(tree_.GetParentItem(log), project);
  EXPECT_EQ(tree_.GetParentItem(project), 0u);
  EXPECT_EQ(tree_.GetItemData(log), 1001u);
  EXPECT_EQ(tree_.GetItemText(options), "Options");
  int image = 0;
  int selected = 0;
  EXPECT_TRUE(tree_.GetItemImage(log, image, selected));
  EXPECT_EQ(image, 2);
  EXPECT_EQ(selected, 3);
  EXPECT_TRUE(tree_.ItemHasChildren(project));
  EXPECT_EQ(tree_.GetCount(), 3u);
  EXPECT_TRUE(tree_.DeleteItem(project));
  EXPECT_EQ(tree_.GetCount(), 0u);
  // A number never comes back: the old items are unknown now.
  EXPECT_EQ(tree_.GetItemData(log), 0u);
  EXPECT_EQ(tree_.GetItemText(options), "");
  EXPECT_NE(Insert("Again", TVI_ROOT, 1), project);
}

TEST_F(TreeCtrlTest, SelectingNotifiesTheTreeAndExpandingFromCodeTellsNobody) {
  const HTREEITEM project = Insert("Project", TVI_ROOT, 168);
  const HTREEITEM log = Insert("Log", project, 1001);
  EXPECT_TRUE(tree_.SelectItem(log));
  Pump(20);
  EXPECT_EQ(tree_.GetSelectedItem(), log);
  ASSERT_FALSE(tree_.codes.empty());
  EXPECT_EQ(tree_.codes.back(), TVN_SELCHANGED);
  EXPECT_EQ(tree_.selectedData, 1001);
  tree_.codes.clear();
  EXPECT_TRUE(tree_.Expand(project, TVE_EXPAND));
  EXPECT_EQ(tree_.GetItemState(project, TVIS_EXPANDED), TVIS_EXPANDED);
  EXPECT_TRUE(tree_.Expand(project, TVE_COLLAPSE));
  EXPECT_EQ(tree_.GetItemState(project, TVIS_EXPANDED), 0u);
  EXPECT_TRUE(tree_.codes.empty());
}

}  // namespace
}  // namespace vorn::ui::test
