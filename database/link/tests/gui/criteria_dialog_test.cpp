// The well selection criteria dialog under a display, opened by the link over real databases:
// cross references and their values as the databases give them, the criteria collected, and
// the wells OK selects; Cancel changes nothing.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "core/profile.h"
#include "query_fixture.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "dialog_driving.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

std::vector<std::string> Rows(CDialog& d, int id) {
  std::vector<std::string> rows;
  CListBox& list = List(d, id);
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    rows.push_back(text.str());
  }
  return rows;
}

// Picks the cross reference, then selects the values (by their row text) and presses Select.
void Pick(CDialog& d, const char* xref, std::initializer_list<const char*> values) {
  CListBox& names = List(d, 1005);
  names.SetCurSel(names.FindStringExact(-1, xref));
  Notify(d, 1005, LBN_SELCHANGE);
  CListBox& offered = List(d, 1038);
  for (const char* value : values) offered.SetSel(offered.FindStringExact(-1, value), TRUE);
  Notify(d, 1011, BN_CLICKED);
}

class CriteriaDialogTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
  std::string Keys(const CDBKeyIDArray& ids) {
    std::string keys;
    for (int i = 0; i < ids.GetSize(); ++i) keys += (keys.empty() ? "" : " ") + ids[i]->GetCompletionKey().str();
    return keys;
  }
};

TEST_P(CriteriaDialogTest, CriteriaPickedInTheDialogSelectTheirWells) {
  const std::string heading = "    >---------  Must be one of the following... ---------<";
  const std::string separator = "    >-----  ...and must be one of the following...  -----<";
  for (int button : {IDCANCEL, IDOK}) {
    CDBKeyIDArray selection;
    selection.Add(new CDBKeyID(Completion("D1", 0)));
    ModalDriver driver;
    driver.Then([&](wxDialog& w) {
      CDialog& d = Dialog(w);
      CString caption;
      d.GetWindowText(caption);
      EXPECT_EQ(caption, "Well Selection Criteria");
      EXPECT_EQ(Rows(d, 1005), (std::vector<std::string>{"Field", "Well Name"}));
      EXPECT_TRUE(d.IsDlgButtonChecked(1043)) << "replace, the default";
      Pick(d, "Field", {"SOUTH - Sud", "NORTH - North"});  // the local name where there is one
      CString count;
      d.GetDlgItemText(1041, count);
      EXPECT_EQ(count, "2 Available Selection(s)");
      Pick(d, "Well Name", {"Quail 1", "Pine 2"});
      EXPECT_EQ(Rows(d, 1040), (std::vector<std::string>{heading, "Field=NORTH - North", "Field=SOUTH - Sud", separator,
                                                          "Well Name=Pine 2", "Well Name=Quail 1"}));
      // Removing North leaves South alone in its group.
      List(d, 1040).SetSel(1, TRUE);
      Notify(d, 1014, BN_CLICKED);
      EXPECT_EQ(Rows(d, 1040),
                (std::vector<std::string>{heading, "Field=SOUTH - Sud", separator, "Well Name=Pine 2", "Well Name=Quail 1"}));
    });
    driver.Settle(3);
    driver.Then([&, button](wxDialog& w) {
      if (button == IDOK) vorn::ui::test::SaveScreenshot(&w, "well_selection_criteria");
      Notify(Dialog(w), button, BN_CLICKED);
    });
    driver.Start();
    EXPECT_EQ(link_.WellSelectionCriteriaDlg(&selection, nullptr), button == IDOK ? 1 : 0);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(Keys(selection), button == IDOK ? "Q1" : "D1") << "Pine 2 has no identifier";
    EXPECT_EQ(GetProfileInt("WS Criteria", "Number", 0), button == IDOK ? 3u : 0u);
  }
  EXPECT_EQ(GetProfileString("WS Criteria", "WSC_1", ""), "Field=SOUTH - Sud");
  EXPECT_EQ(GetProfileString("WS Criteria", "WSC_3", ""), "Well Name=Quail 1");

  // The next opening starts from what was kept, framed as before, with the action kept.
  WriteProfileInt("WS Criteria", "CriteriaAction", 1042);
  CDBKeyIDArray selection;
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    EXPECT_EQ(Rows(d, 1040),
              (std::vector<std::string>{heading, "Field=SOUTH - Sud", separator, "Well Name=Pine 2", "Well Name=Quail 1"}));
    EXPECT_TRUE(d.IsDlgButtonChecked(1042));
    EXPECT_FALSE(d.IsDlgButtonChecked(1043));
    Press(d, IDCANCEL);
  });
  driver.Start();
  EXPECT_EQ(link_.WellSelectionCriteriaDlg(&selection, nullptr), 0);
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

VORN_ON_BOTH_DATABASES(CriteriaDialogTest);

}  // namespace
