// The common dialogs in real windows: the modeless find dialog telling its owner of each Find
// Next with the flags ticked and of its closing; the font dialog's faces, sizes and effects;
// the save dialog's chosen path.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filedlg.h>

#include <filesystem>
#include <vector>

#include "core/logfont.h"
#include "ui/controls.h"
#include "ui/docview.h"
#include "ui/file_dialog.h"
#include "ui/find_dialog.h"
#include "ui/font_dialog.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

const UINT WM_FINDREPLACE = RegisterWindowMessage(FINDMSGSTRING);

struct Heard {
  DWORD flags;
  CString text;
};

// A frame that keeps what its find dialog tells it.
class CFindOwner : public CFrameWnd {
 public:
  std::vector<Heard> heard;
  CFindReplaceDialog* notifier = nullptr;

 protected:
  LRESULT OnFindReplace(WPARAM, LPARAM lParam) {
    notifier = CFindReplaceDialog::GetNotifier(lParam);
    heard.push_back({notifier->m_fr.Flags, notifier->GetFindString()});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFindOwner, CFrameWnd)
  ON_REGISTERED_MESSAGE(WM_FINDREPLACE, OnFindReplace)
END_MESSAGE_MAP()

// Clicks a button the way the toolkit reports a click.
void Click(CWnd* button) {
  ASSERT_NE(button, nullptr);
  wxWindow* window = button->GetWxWindow();
  wxCommandEvent click(wxEVT_BUTTON, window->GetId());
  click.SetEventObject(window);
  window->ProcessWindowEvent(click);
}

class FindDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = new CFindOwner;
    ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    owner->ShowWindow(SW_SHOW);
    dialog = new CFindReplaceDialog;
    ASSERT_TRUE(dialog->Create(TRUE, "gas", nullptr, FR_DOWN | FR_HIDEUPDOWN | FR_MATCHCASE, owner));
    Pump();
  }
  void TearDown() override {
    if (owner->GetSafeHwnd()) owner->DestroyWindow();
    Pump();
  }

  CFindOwner* owner = nullptr;
  CFindReplaceDialog* dialog = nullptr;
};

TEST_F(FindDialogTest, OpensWithTheTextAndFlagsGivenAndTheDirectionHidden) {
  CString text;
  dialog->GetDlgItemText(1152, text);
  EXPECT_EQ(text, "gas");
  EXPECT_EQ(dialog->IsDlgButtonChecked(1041), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(dialog->IsDlgButtonChecked(1040), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_FALSE(dialog->GetDlgItem(1056)->IsWindowVisible());
  EXPECT_FALSE(dialog->GetDlgItem(1057)->IsWindowVisible());
  EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
  // Nothing to find: Find Next waits for a text.
  dialog->SetDlgItemText(1152, "");
  Pump();
  EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
  Click(dialog->GetDlgItem(IDCANCEL));
}

TEST_F(FindDialogTest, EachFindNextTellsTheOwnerTheFlagsTicked) {
  struct Case {
    UINT wholeWord;
    UINT matchCase;
    DWORD flags;
  };
  const Case cases[] = {
      {BST_UNCHECKED, BST_UNCHECKED, FR_FINDNEXT | FR_DOWN},
      {BST_CHECKED, BST_UNCHECKED, FR_FINDNEXT | FR_DOWN | FR_WHOLEWORD},
      {BST_UNCHECKED, BST_CHECKED, FR_FINDNEXT | FR_DOWN | FR_MATCHCASE},
      {BST_CHECKED, BST_CHECKED, FR_FINDNEXT | FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE},
  };
  dialog->SetDlgItemText(1152, "Pressure");
  for (const Case& c : cases) {
    dialog->CheckDlgButton(1040, c.wholeWord);
    dialog->CheckDlgButton(1041, c.matchCase);
    Click(dialog->GetDlgItem(IDOK));
    ASSERT_FALSE(owner->heard.empty());
    EXPECT_EQ(owner->heard.back().flags & ~FR_HIDEUPDOWN, c.flags);
    EXPECT_EQ(owner->heard.back().text, "Pressure");
  }
  EXPECT_EQ(owner->notifier, dialog);
  EXPECT_TRUE(dialog->FindNext());
  EXPECT_TRUE(dialog->SearchDown());
  EXPECT_FALSE(dialog->IsTerminating());
  EXPECT_EQ(owner->heard.size(), 4u);
}

TEST_F(FindDialogTest, ClosingTellsTheOwnerAndTakesTheDialogAway) {
  const HWND window = dialog->GetSafeHwnd();
  Click(dialog->GetDlgItem(IDCANCEL));
  Pump();
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_TRUE(owner->heard[0].flags & FR_DIALOGTERM);
  EXPECT_FALSE(IsWindow(window));
}

// A child window that keeps what its find dialog tells it.
class CFindPane : public CWnd {
 public:
  std::vector<Heard> heard;

 protected:
  LRESULT OnFindReplace(WPARAM, LPARAM lParam) {
    heard.push_back({CFindReplaceDialog::GetNotifier(lParam)->m_fr.Flags, ""});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFindPane, CWnd)
  ON_REGISTERED_MESSAGE(WM_FINDREPLACE, OnFindReplace)
END_MESSAGE_MAP()

TEST_F(FindDialogTest, WithItsOwnerGoneTheDialogTellsNobody) {
  CFindPane pane;
  ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), owner, 1));
  auto* paneDialog = new CFindReplaceDialog;
  ASSERT_TRUE(paneDialog->Create(TRUE, "x", nullptr, FR_DOWN, &pane));
  Click(paneDialog->GetDlgItem(IDOK));
  EXPECT_EQ(pane.heard.size(), 1u);
  pane.DestroyWindow();
  Pump();
  Click(paneDialog->GetDlgItem(IDOK));
  Click(paneDialog->GetDlgItem(IDCANCEL));
  Pump();
  EXPECT_EQ(pane.heard.size(), 1u);
  Click(dialog->GetDlgItem(IDCANCEL));
}

class FontDialogTest : public ::testing::Test {
 protected:
  static LOGFONT Courier(int height) {
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWeight = 400;
    std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", "Courier New");
    return font;
  }
  static CComboBox* Combo(wxDialog& window, int id) {
    return static_cast<CComboBox*>(CWnd::FromWxWindow(&window)->GetDlgItem(id));
  }
};

TEST_F(FontDialogTest, OffersFixedFacesAndLimitedSizesAndGivesBackTheChoice) {
  LOGFONT initial = Courier(-13);
  CFontDialog dialog(&initial, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE | CF_FIXEDPITCHONLY);
  dialog.m_cf.nSizeMin = 6;
  dialog.m_cf.nSizeMax = 12;
  dialog.m_cf.rgbColors = RGB(0, 0, 128);
  CString chosenFace;
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    CComboBox* faces = Combo(window, 1136);
    CString face;
    faces->GetLBText(faces->GetCurSel(), face);
    EXPECT_EQ(face, "Courier New");
    EXPECT_GT(faces->GetCount(), 1);
    CComboBox* sizes = Combo(window, 1138);
    EXPECT_EQ(sizes->GetCount(), 7);  // 6 to 12
    CString size;
    sizes->GetLBText(sizes->GetCurSel(), size);
    EXPECT_EQ(size, "10");
    CComboBox* colours = Combo(window, 1139);
    CString colour;
    colours->GetLBText(colours->GetCurSel(), colour);
    EXPECT_EQ(colour, "Navy");
    // Another fixed face, 12 points, bold, underlined, red.
    faces->SetCurSel(faces->GetCount() - 1);
    faces->GetLBText(faces->GetCurSel(), chosenFace);
    sizes->SelectString(-1, "12");
    Combo(window, 1137)->SetCurSel(2);
    colours->SelectString(-1, "Red");
    CWnd::FromWxWindow(&window)->CheckDlgButton(1041, BST_CHECKED);
    SaveScreenshot(&window, "font_dialog");
    Click(CWnd::FromWxWindow(&window)->GetDlgItem(IDOK));
  });
  driver.Start();
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  LOGFONT chosen{};
  dialog.GetCurrentFont(&chosen);
  EXPECT_EQ(CString(chosen.lfFaceName), chosenFace);
  EXPECT_EQ(chosen.lfHeight, -16);
  EXPECT_EQ(chosen.lfWeight, 700);
  EXPECT_EQ(chosen.lfUnderline, 1);
  EXPECT_EQ(chosen.lfStrikeOut, 0);
  EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(dialog.GetSize(), 120);
}

TEST_F(FontDialogTest, WithoutEffectsThereIsNoColourAndCancelKeepsTheFont) {
  LOGFONT initial = Courier(-20);
  CFontDialog dialog(&initial, CF_SCREENFONTS);
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    EXPECT_FALSE(CWnd::FromWxWindow(&window)->GetDlgItem(1139)->IsWindowVisible());
    Combo(window, 1138)->SetCurSel(0);
    Click(CWnd::FromWxWindow(&window)->GetDlgItem(IDCANCEL));
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  LOGFONT after{};
  dialog.GetCurrentFont(&after);
  EXPECT_EQ(after.lfHeight, -20);
  EXPECT_STREQ(after.lfFaceName, "Courier New");
}

TEST(FileDialogTest, TheSaveDialogGivesThePathChosenWithTheDefaultExtension) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  CFileDialog dialog(FALSE, "RPT", "*.RPT", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "All Files(*.*)|*.*||");
  dialog.m_ofn.lpstrTitle = "SaveAs Report File";
  const std::string initial = folder.string();
  dialog.m_ofn.lpstrInitialDir = initial.c_str();
  ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    auto& files = dynamic_cast<wxFileDialog&>(window);
    EXPECT_EQ(files.GetMessage(), "SaveAs Report File");
    EXPECT_EQ(files.GetWildcard(), "All Files(*.*)|*");
    EXPECT_EQ(files.GetFilename(), "");
    files.SetPath((folder / "pressure").string());
  });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(ok);
  });
  driver.Start();
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), CString((folder / "pressure.RPT").string()));
  EXPECT_EQ(dialog.GetFileName(), "pressure.RPT");
  EXPECT_EQ(dialog.GetFileExt(), "RPT");
}

}  // namespace
}  // namespace vorn::ui::test
