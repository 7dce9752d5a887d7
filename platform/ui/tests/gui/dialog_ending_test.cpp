// Dialogs ended every way a user or the toolkit can end them, and windows whose handles are
// asked for while they are destroyed: what comes after must still find sound windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "case_data_dialog.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

using DialogEndingTest = CaseDataTest;

struct Ending {
  const char* name;
  std::function<void(CCaseDataDialog&, wxDialog&)> end;
};

const std::vector<Ending>& Endings() {
  static const std::vector<Ending> endings{
      {"the layer's Cancel", [](CCaseDataDialog& d, wxDialog&) { d.EndDialog(IDCANCEL); }},
      {"the toolkit's EndModal", [](CCaseDataDialog&, wxDialog& w) { w.EndModal(wxID_CANCEL); }},
      {"the close box", [](CCaseDataDialog&, wxDialog& w) { w.Close(); }},
  };
  return endings;
}

// Opens the test dialog and ends it on its first tick on screen, or after it has settled.
void OpenAndEnd(const Ending& ending, bool atOnce) {
  CCaseDataDialog ended;
  ModalDriver driver;
  if (!atOnce) driver.Settle(3);
  driver.Then([&](wxDialog& window) { ending.end(ended, window); });
  driver.Start();
  ended.DoModal();
  EXPECT_FALSE(driver.TimedOut()) << ending.name;
}

TEST_F(DialogEndingTest, DialogsFromTheTemplateKeepTheirStylesAfterDialogsEndedEveryWay) {
  for (int round = 0; round < 4; ++round) {
    for (const Ending& ending : Endings()) {
      SCOPED_TRACE(std::string(ending.name) + (round % 2 ? ", settled" : ", at once"));
      OpenAndEnd(ending, round % 2 == 0);
      Pump(20);
      CCaseDataDialog next;
      next.m_exchangeValues = false;
      ModalDriver driver;
      driver.Then([&](wxDialog&) {
        CWnd* wells = next.GetDlgItem(IDC_WELLS);
        ASSERT_NE(wells, nullptr);
        EXPECT_TRUE(wells->GetStyle() & LBS_MULTIPLESEL);
        CWnd* swatch = next.GetDlgItem(IDC_SWATCH);
        ASSERT_NE(swatch, nullptr);
        EXPECT_TRUE(swatch->GetStyle() & WS_BORDER);
        next.EndDialog(IDOK);
      });
      driver.Start();
      EXPECT_EQ(next.DoModal(), IDOK);
      EXPECT_TRUE(driver.Finished());
    }
  }
}

TEST(WindowRecordLifetimeTest, AHandleAskedForWhileTheWindowIsDestroyedGoesWithTheWindow) {
  auto* top = new wxDialog(nullptr, wxID_ANY, "owner");
  auto* field = new wxTextCtrl(top, wxID_ANY);
  ASSERT_NE(CWnd::FromWxWindow(field), nullptr);
  HWND askedWhileDying = nullptr;
  // The field's destruction reaches its parent after the layer has let the field go; code
  // there (a focus change, say) may still ask for the field's handle.
  top->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() == field) askedWhileDying = CWnd::FromWxWindow(field)->m_hWnd;
  });
  field->Destroy();
  ASSERT_NE(askedWhileDying, nullptr);
  // Otherwise the handle would live on and be handed to the next window made at that address.
  EXPECT_FALSE(::IsWindow(askedWhileDying));
  top->Destroy();
  Pump(20);
}

}  // namespace
}  // namespace vorn::ui::test
