// Property sheets: pages made when first shown, leaving a page that does not validate keeps
// it, OK and Apply apply the pages that have windows, the start page, the Apply button, and
// the wizard's Back, Next and Finish.
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "ui/propsheet.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr int IDD_PRESSURE = 101;
constexpr int IDD_AQUIFER = 102;
constexpr int IDC_PRESSURE = 1101;
constexpr int IDC_AQUIFER = 1201;
constexpr UINT IDS_SHEET_CAPTION = 300;

std::vector<std::string> g_events;

class CPressurePage : public CPropertyPage {
 public:
  CPressurePage() : CPropertyPage(IDD_PRESSURE) {}
  double m_pressure = 2500;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_PRESSURE, m_pressure);
    DDV_MinMaxDouble(pDX, m_pressure, 14.7, 20000);
  }
  BOOL OnApply() override {
    g_events.push_back("apply pressure");
    return CPropertyPage::OnApply();
  }
  void OnChangePressure() { SetModified(TRUE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPressurePage, CPropertyPage)
  ON_EN_CHANGE(IDC_PRESSURE, OnChangePressure)
END_MESSAGE_MAP()

class CAquiferPage : public CPropertyPage {
 public:
  CAquiferPage() : CPropertyPage(IDD_AQUIFER) {}
  int m_aquifer = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_AQUIFER, m_aquifer); }
  BOOL OnSetActive() override {
    g_events.push_back("show aquifer");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnApply() override {
    g_events.push_back("apply aquifer");
    return CPropertyPage::OnApply();
  }
};

class PropertySheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    sheet.AddPage(&pressure);
    sheet.AddPage(&aquifer);
  }

  INT_PTR Run(ModalDriver& driver) {
    driver.Start();
    const INT_PTR result = sheet.DoModal();
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(driver.Finished());
    return result;
  }

  wxNotebook* Tabs() { return static_cast<wxNotebook*>(sheet.GetTabControl()->GetWxWindow()); }

  // Clicks the tab of a page as the user does.
  void ClickTab(int page) {
    wxNotebook* tabs = Tabs();
    const wxRect area = tabs->GetScreenRect();
    for (int x = 0; x < area.width; x += 2) {
      if (tabs->HitTest(wxPoint(x, 10)) == page) {
        wxUIActionSimulator simulator;
        simulator.MouseMove(area.x + x + 6, area.y + 10);
        simulator.MouseClick();
        return;
      }
    }
    ADD_FAILURE() << "no tab " << page;
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CPressurePage pressure;
  CAquiferPage aquifer;
  CPropertySheet sheet{IDS_SHEET_CAPTION};
};

TEST_F(PropertySheetTest, APageThatDoesNotValidateKeepsTheUserOnIt) {
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    EXPECT_EQ(window.GetTitle(), "Case Options");
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_NE(pressure.GetSafeHwnd(), nullptr);
    EXPECT_EQ(aquifer.GetSafeHwnd(), nullptr);
    CString text;
    pressure.GetDlgItemText(IDC_PRESSURE, text);
    EXPECT_EQ(text, "2500");
    EXPECT_EQ(pressure.GetParent(), &sheet);
    EXPECT_NE(sheet.GetTabControl(), nullptr);

    pressure.SetDlgItemText(IDC_PRESSURE, "high");
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sink.LastText(), "Please enter a number.");
    // The user's click on the tab is refused the same way.
    ClickTab(1);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(Tabs()->GetSelection(), 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(aquifer.GetSafeHwnd(), nullptr);
    pressure.SetDlgItemText(IDC_PRESSURE, "3000");
    ClickTab(1);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(Tabs()->GetSelection(), 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_NE(aquifer.GetSafeHwnd(), nullptr);
    EXPECT_EQ(pressure.m_pressure, 3000);
  });
  driver.Settle();
  driver.Then([&](wxDialog& window) {
    SaveScreenshot(&window, "property_sheet");
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
  EXPECT_EQ(g_events, (std::vector<std::string>{"show aquifer"}));
}

TEST_F(PropertySheetTest, OKAppliesOnlyThePagesThatHaveWindows) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    pressure.SetDlgItemText(IDC_PRESSURE, "4100.5");
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_EQ(g_events, (std::vector<std::string>{"apply pressure"}));
  EXPECT_DOUBLE_EQ(pressure.m_pressure, 4100.5);
  EXPECT_EQ(pressure.GetSafeHwnd(), nullptr);
}

TEST_F(PropertySheetTest, OKOnAPageThatDoesNotValidateKeepsTheSheetOpen) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    pressure.SetDlgItemText(IDC_PRESSURE, "5");
    sheet.PressButton(PSBTN_OK);
  });
  driver.Then([&](wxDialog&) {
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
    EXPECT_EQ(sink.LastText(), "Please enter a number between 14.7 and 20000.");
    EXPECT_TRUE(g_events.empty());
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
}

TEST_F(PropertySheetTest, TheSheetOpensAtItsStartPage) {
  sheet.SetActivePage(1);
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &aquifer);
    EXPECT_EQ(pressure.GetSafeHwnd(), nullptr);
    aquifer.CheckDlgButton(IDC_AQUIFER, BST_CHECKED);
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_EQ(aquifer.m_aquifer, 1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"show aquifer", "apply aquifer"}));
}

TEST_F(PropertySheetTest, AChangedPageEnablesApplyWhichAppliesAndStaysOpen) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsWindowEnabled());
    pressure.SetDlgItemText(IDC_PRESSURE, "3500");
    EXPECT_TRUE(pressure.IsPageModified());
    EXPECT_TRUE(apply->IsWindowEnabled());
    EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
    EXPECT_FALSE(apply->IsWindowEnabled());
    EXPECT_DOUBLE_EQ(pressure.m_pressure, 3500);
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
  EXPECT_EQ(g_events, (std::vector<std::string>{"apply pressure"}));
}

TEST_F(PropertySheetTest, AWizardStepsWithNextAndBackAndEndsWithFinishWithoutApplying) {
  sheet.SetWizardMode();
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    // Next leaves the page only when it lets go.
    pressure.SetDlgItemText(IDC_PRESSURE, "high");
    EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    pressure.SetDlgItemText(IDC_PRESSURE, "3000");
    sheet.PressButton(PSBTN_NEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    // Enter presses Finish on the last page.
    EXPECT_EQ(window.GetDefaultItem(), sheet.GetDlgItem(ID_WIZFINISH)->GetWxWindow());
    SaveScreenshot(&window, "property_sheet_wizard");
    // Finish stands in for Next.
    EXPECT_FALSE(sheet.PressButton(PSBTN_NEXT));
    sheet.PressButton(PSBTN_BACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.SetWizardButtons(PSWIZB_NEXT);
    EXPECT_EQ(window.GetDefaultItem(), sheet.GetDlgItem(ID_WIZNEXT)->GetWxWindow());
    EXPECT_FALSE(sheet.PressButton(PSBTN_FINISH));
    sheet.PressButton(PSBTN_NEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.SetWizardButtons(PSWIZB_FINISH);
    EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
  });
  EXPECT_EQ(Run(driver), ID_WIZFINISH);
  EXPECT_DOUBLE_EQ(pressure.m_pressure, 3000);
  EXPECT_EQ(g_events, (std::vector<std::string>{"show aquifer", "show aquifer"}));
}

TEST_F(PropertySheetTest, APageAddedToAShownSheetTakesItsTemplatesCaption) {
  sheet.RemovePage(&aquifer);
  CAquiferPage added;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    sheet.AddPage(&added);
    ASSERT_EQ(Tabs()->GetPageCount(), 2u);
    EXPECT_EQ(Tabs()->GetPageText(1), "Aquifer");
    EXPECT_EQ(added.GetCaption(), "Aquifer");
  });
  // It can be made the active page: its tab switches and its window shows.
  driver.Settle(5).Then([&](wxDialog&) { sheet.SetActivePage(&added); });
  driver.Settle(5).Then([&](wxDialog&) {
    EXPECT_EQ(sheet.GetActivePage(), &added);
    EXPECT_EQ(Tabs()->GetSelection(), 1);
    EXPECT_TRUE(Tabs()->GetPage(1)->IsShownOnScreen());
    sheet.RemovePage(&added);
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
}

}  // namespace
}  // namespace vorn::ui::test
