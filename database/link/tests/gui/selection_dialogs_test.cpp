// The identifier selection dialogs under a display, driven as a user would: what they show
// (pictures saved), what OK and Cancel hand back, the sort orders, and the view-selections
// dialog opened from the interval selection.
#include <gtest/gtest.h>

#include <string>

#include <wx/dialog.h>

#include "engine/link_values.h"
#include "link/completion_selection_dlg.h"
#include "link/interval_selection_dlg.h"
#include "link/selection_dialogs.h"
#include "link/view_selections_dlg.h"
#include "ui/controls.h"
#include "dialog_driving.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

std::string Rows(CDialog& d, int id) {
  std::string rows;
  CListBox& list = List(d, id);
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    rows += (i ? ", " : "") + text.str() + (list.GetSel(i) > 0 ? "*" : "");
  }
  return rows;
}

bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

std::string Keys(const CDBKeyIDArray& ids) {
  std::string keys;
  for (int i = 0; i < ids.GetSize(); ++i) {
    keys += (keys.empty() ? "" : " ") + ids[i]->GetCompletionKey().str() + "/" + ids[i]->GetZoneCode().str();
  }
  return keys;
}

void Add(CDBKeyIDArray& ids, const char* key, const char* zone, const char* text, int db = 1) {
  ids.Add(new CDBKeyID(key, zone, text, CString(zone) == "N/A" ? 0 : 1, db));
}

class CompletionSelectionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    Add(offered_, "K1", "N/A", "Pine 1|PR|OIL", 1);
    Add(offered_, "K2", "N/A", "Quail 1|SI|GAS", 2);
    Add(offered_, "K3", "N/A", "Ash 3|WI|WATER", 1);
    description_.m_strFirstPart = "Well Name";
    description_.m_strSecondPart = "Status";
  }
  CDBKeyIDArray offered_;
  CIdentifierDescription description_;
};

TEST_F(CompletionSelectionDialog, ShowsSingleFirstAndTheCountsAndSortsAndReturns) {
  CDBKeyIDArray selection;
  Add(selection, "K2", "N/A", "Quail 1|SI|GAS", 2);
  Add(selection, "X", "N/A", "SINGLE", 0);
  Add(selection, "GONE", "N/A", "gone");
  CCompletionIDSelDlg dialog;
  dialog.SetEntityIdList(&offered_, &selection);
  dialog.SetIdentifierDescription(&description_);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "Completion Identifier Selection");
    EXPECT_EQ(Rows(d, 1040), "SINGLE*, Ash 3|WI|WATER, Pine 1|PR|OIL, Quail 1|SI|GAS*");
    EXPECT_EQ(Text(d, 103), "   4");
    EXPECT_EQ(Text(d, 104), "   2");
    EXPECT_TRUE(Enabled(d, 1017));
    EXPECT_TRUE(Enabled(d, 1014));
    EXPECT_FALSE(Enabled(d, 1015)) << "the rule has no third part";
    EXPECT_EQ(d.GetCheckedRadioButton(1012, 1015), 1012);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "completion_selection");
    CDialog& d = Dialog(w);
    Press(d, 1014);
    EXPECT_EQ(Rows(d, 1040), "SINGLE, Pine 1|PR|OIL, Quail 1|SI|GAS, Ash 3|WI|WATER") << "by status, nothing selected";
    EXPECT_EQ(Text(d, 104), "   0");
    EXPECT_FALSE(Enabled(d, 1017));
    Choose(d, 1040, {0, 3});
    EXPECT_EQ(Text(d, 104), "   2");
    Press(d, IDOK);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(Keys(selection), "SINGLE/N/A K3/N/A");
  EXPECT_EQ(selection[0]->GetDatabaseNum(), 0);
}

TEST_F(CompletionSelectionDialog, OkAndCancelThroughTheInstalledEntryPoint) {
  const struct {
    int button;
    bool selectAll;
    const char* after;
  } cases[] = {
      {IDCANCEL, true, "K1/N/A"},
      {IDOK, false, "K1/N/A"},
      {IDOK, true, "SINGLE/N/A K1/N/A K3/N/A K2/N/A"},
  };
  for (const auto& c : cases) {
    CDBKeyIDArray selection;
    Add(selection, "K1", "N/A", "Pine 1|PR|OIL");
    CIdentifierSelection request;
    request.identifiers = &offered_;
    request.selection = &selection;
    request.description = &description_;
    ModalDriver driver;
    driver.Then([&](wxDialog& w) {
      CDialog& d = Dialog(w);
      EXPECT_EQ(Text(d, 104), "   1");
      if (c.selectAll) Press(d, 101);
      Press(d, c.button);
    });
    driver.Start();
    const IdentifierSelectionDialog run = GetIdentifierSelectionDialog();
    ASSERT_TRUE(run) << "loading the window part installs the dialog";
    EXPECT_EQ(run(request), c.button);
    EXPECT_EQ(Keys(selection), c.after);
  }
}

class IntervalSelectionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"X", "Y"}) {
      Add(offered_, key, "N/A", key);
      for (const char* zone : {"A", "B"}) Add(offered_, key, zone, (std::string(key) + "::" + zone).c_str());
    }
    Add(given_, "X", "A", "X::A");
    Add(given_, "Y", "B", "Y::B");
  }
  CDBKeyIDArray offered_, given_;
};

TEST_F(IntervalSelectionDialog, TwoIntervalsShowTheirListsAndComeBackExactly) {
  CCompIntervalSelDlg dialog;
  dialog.SetEntityIdList(&offered_, &given_);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    EXPECT_EQ(Rows(d, 1040), "SINGLE, X*, Y*");
    EXPECT_EQ(Rows(d, 1029), "<Include Completions>, A*, B*");
    EXPECT_EQ(Text(d, 1020), "3");
    EXPECT_EQ(Text(d, 1039), "2");
    EXPECT_EQ(Text(d, 1041), "   4");
    EXPECT_EQ(Text(d, 104), "   2");
    EXPECT_FALSE(Enabled(d, 1014)) << "no identifier rule";
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "interval_selection");
    Press(Dialog(w), IDOK);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(Keys(given_), "X/A Y/B");
}

TEST_F(IntervalSelectionDialog, ViewSelectionsSwitchesIdentifiersOff) {
  CCompIntervalSelDlg dialog;
  dialog.SetEntityIdList(&offered_, &given_);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    Choose(d, 1029, {0, 1, 2});
    EXPECT_EQ(Text(d, 104), "   6") << "changing the zones clears the exclusions";
    ModalDriver view;
    view.Then([&](wxDialog& v) {
      CDialog& s = Dialog(v);
      EXPECT_EQ(Rows(s, 1043), "X*, X::A*, X::B*, Y*, Y::A*, Y::B*");
      Choose(s, 1043, {1, 2});
      EXPECT_EQ(Text(s, 104), "   2");
      Press(s, IDOK);
    });
    view.Start();
    Press(d, 1035);
    EXPECT_FALSE(view.TimedOut());
    EXPECT_EQ(Rows(d, 1040), "SINGLE, X*, Y");
    EXPECT_EQ(Text(d, 104), "   2");
    Press(d, IDOK);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Keys(given_), "X/B X/A");
}

TEST(ViewSelectionsDialog, MarksTheRowsNotExcludedAndOkExcludesTheUnmarked) {
  const struct {
    int button;
    bool deselectAll;
    const char* exclusions;
  } cases[] = {
      {IDOK, false, "X/B"},
      {IDCANCEL, true, "X/B"},
      {IDOK, true, "SINGLE/N/A X/A X/B Y/N/A"},
  };
  bool pictured = false;
  for (const auto& c : cases) {
    CDBKeyIDArray shown, excluded;
    Add(shown, "X", "B", "x::B");
    Add(shown, "Y", "N/A", "Y");
    Add(shown, "X", "A", "X::A");
    Add(shown, "SINGLE", "N/A", "SINGLE", 0);
    Add(excluded, "X", "B", "whatever");
    CViewSelectionsDlg dialog;
    dialog.m_pSelectionList = &shown;
    dialog.m_pExcludedList = &excluded;
    ModalDriver driver;
    driver.Then([&](wxDialog& w) {
      CDialog& d = Dialog(w);
      EXPECT_EQ(Rows(d, 1043), "SINGLE*, X::A*, x::B, Y*");
      EXPECT_EQ(Text(d, 1041), "   4");
      EXPECT_EQ(Text(d, 104), "   3");
    });
    driver.Settle(3);
    driver.Then([&](wxDialog& w) {
      if (!pictured) vorn::ui::test::SaveScreenshot(&w, "view_selections");
      pictured = true;
      CDialog& d = Dialog(w);
      if (c.deselectAll) {
        Press(d, 1005);
        EXPECT_EQ(Text(d, 104), "   0");
      }
      Press(d, c.button);
    });
    driver.Start();
    EXPECT_EQ(dialog.DoModal(), c.button);
    EXPECT_EQ(Keys(excluded), c.exclusions);
  }
}

}  // namespace
