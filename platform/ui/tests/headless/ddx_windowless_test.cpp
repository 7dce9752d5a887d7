// Data exchange on a dialog that has no window: the values go into and come out of the
// control objects bound with DDX_Control; a failed check tells the user and fails the
// exchange without touching the member.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/exceptions.h"
#include "core/messages.h"
#include "ui/controls.h"
#include "ui/dialog.h"

namespace {

constexpr int IDC_NAME = 1004;
constexpr int IDC_COUNT = 1005;
constexpr int IDC_RATE = 1006;
constexpr int IDC_GAS_CAP = 1007;
constexpr int IDC_UNITS = 1008;
constexpr int IDC_TYPE_FIRST = 1009;
constexpr int IDC_FLUID = 1010;

class CCaseDialog : public CDialog {
 public:
  CCaseDialog() : CDialog(900) {}
  CEdit m_nameEdit, m_countEdit, m_rateEdit;
  CButton m_gasCapCheck, m_typeRadio;
  CComboBox m_unitsCombo, m_fluidCombo;

  CString m_name = "North Lobe";
  int m_count = 12;
  double m_rate = 0.125;
  int m_gasCap = 1;
  int m_units = 2;
  int m_type = 1;
  CString m_fluid = "Black oil";
  int m_maxCount = 100;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_COUNT, m_countEdit);
    DDX_Control(pDX, IDC_RATE, m_rateEdit);
    DDX_Control(pDX, IDC_GAS_CAP, m_gasCapCheck);
    DDX_Control(pDX, IDC_UNITS, m_unitsCombo);
    DDX_Control(pDX, IDC_TYPE_FIRST, m_typeRadio);
    DDX_Control(pDX, IDC_FLUID, m_fluidCombo);
    DDX_Text(pDX, IDC_NAME, m_name);
    DDV_MaxChars(pDX, m_name, 20);
    DDX_Text(pDX, IDC_COUNT, m_count);
    DDV_MinMaxInt(pDX, m_count, 1, m_maxCount);
    DDX_Text(pDX, IDC_RATE, m_rate);
    DDX_Check(pDX, IDC_GAS_CAP, m_gasCap);
    DDX_CBIndex(pDX, IDC_UNITS, m_units);
    DDX_Radio(pDX, IDC_TYPE_FIRST, m_type);
    DDX_CBString(pDX, IDC_FLUID, m_fluid);
  }
};

class DdxWindowlessTest : public ::testing::Test {
 protected:
  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CCaseDialog dialog;
};

TEST_F(DdxWindowlessTest, MembersGoIntoTheControlObjectsAndComeBack) {
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  CString text;
  dialog.m_countEdit.GetWindowText(text);
  EXPECT_EQ(text, "12");
  dialog.m_rateEdit.GetWindowText(text);
  EXPECT_EQ(text, "0.125");
  EXPECT_EQ(dialog.m_gasCapCheck.GetCheck(), 1);
  EXPECT_EQ(dialog.m_unitsCombo.GetCurSel(), 2);
  dialog.m_fluidCombo.GetWindowText(text);
  EXPECT_EQ(text, "Black oil");

  dialog.m_nameEdit.SetWindowText("South Lobe");
  dialog.m_countEdit.SetWindowText(" 40 ");
  dialog.m_rateEdit.SetWindowText("2.5e-3");
  dialog.m_gasCapCheck.SetCheck(0);
  dialog.m_unitsCombo.SetCurSel(0);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.m_name, "South Lobe");
  EXPECT_EQ(dialog.m_count, 40);
  EXPECT_DOUBLE_EQ(dialog.m_rate, 0.0025);
  EXPECT_EQ(dialog.m_gasCap, 0);
  EXPECT_EQ(dialog.m_units, 0);
  EXPECT_EQ(dialog.m_type, 1);
  EXPECT_TRUE(sink.Messages().empty());
}

struct BadEntry {
  const char* name;
  int control;
  const char* text;
  const char* message;
  // A text that does not read leaves the member alone; a range check runs on the member,
  // which then holds the entry (the dialog stays open on it).
  int countAfter;
};

void PrintTo(const BadEntry& entry, std::ostream* out) { *out << entry.name; }

class DdxFailureTest : public DdxWindowlessTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(DdxFailureTest, ABadEntryIsReportedAndFailsTheExchange) {
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  const BadEntry& bad = GetParam();
  CWnd* control = dialog.WindowlessControl(bad.control);
  ASSERT_NE(control, nullptr);
  control->SetWindowText(bad.text);
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].text, bad.message);
  EXPECT_EQ(sink.Messages()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_EQ(dialog.m_count, bad.countAfter);
  EXPECT_DOUBLE_EQ(dialog.m_rate, 0.125);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DdxFailureTest,
    ::testing::Values(BadEntry{"IntegerWithLetters", IDC_COUNT, "12a", "Please enter an integer.", 12},
                      BadEntry{"EmptyInteger", IDC_COUNT, "", "Please enter an integer.", 12},
                      BadEntry{"IntegerTooLarge", IDC_COUNT, "99999999999", "Please enter an integer.", 12},
                      BadEntry{"IntegerOutOfRange", IDC_COUNT, "101", "Please enter an integer between 1 and 100.", 101},
                      BadEntry{"DecimalComma", IDC_RATE, "1,5", "Please enter a number.", 12},
                      BadEntry{"TextTooLong", IDC_NAME, "A name far longer than twenty",
                               "Please enter no more than 20 characters.", 12}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.name); });

TEST_F(DdxWindowlessTest, LoadingDoesNotCheckRanges) {
  dialog.m_count = 500;
  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(DdxWindowlessTest, AControlWithoutAnObjectFailsTheExchange) {
  class CNoControls : public CDialog {
   public:
    CString value;

   protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1234, value); }
  } dialogWithoutControls;
  EXPECT_FALSE(dialogWithoutControls.UpdateData(TRUE));
}

TEST(DataExchangeFail, ThrowsTheUserExceptionUpdateDataCatches) {
  CDialog dialog;
  CDataExchange exchange(&dialog, TRUE);
  try {
    exchange.Fail();
    FAIL() << "Fail returned";
  } catch (CUserException* e) {
    e->Delete();
  }
}

}  // namespace
