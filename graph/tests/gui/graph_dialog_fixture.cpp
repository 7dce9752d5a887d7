#include "graph_dialog_fixture.h"

namespace torvix::test {

void GraphDialogTest::SetUp() {
  previousChooser_ = SetGraphChooser(&chooser);
  previousSink_ = SetMessageSink(&messages);
}

void GraphDialogTest::TearDown() {
  SetGraphChooser(previousChooser_);
  SetMessageSink(previousSink_);
}

int GraphDialogTest::Run(const std::function<int()>& launch, const std::vector<Step>& steps) {
  vorn::ui::test::ModalDriver driver;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The toolkit settles between steps; after the last the dialog has ended.
    if (i > 0) driver.Settle(2);
    const Step step = steps[i];
    driver.Then([step](wxDialog& window) {
      CWnd* wnd = CWnd::FromWxWindow(&window);
      auto* dialog = dynamic_cast<CDialog*>(wnd);
      ASSERT_NE(dialog, nullptr);
      step(*dialog);
    });
  }
  driver.Start();
  const int result = launch();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(driver.Finished());
  return result;
}

CWnd& GraphDialogTest::Item(CDialog& dialog, int id) {
  CWnd* item = dialog.GetDlgItem(id);
  if (!item) ADD_FAILURE() << "no control " << id;
  return item ? *item : dialog;
}

CString GraphDialogTest::Text(CDialog& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

void GraphDialogTest::SetText(CDialog& dialog, int id, const char* text) { Item(dialog, id).SetWindowText(text); }

void GraphDialogTest::Select(CDialog& dialog, int id, int index) {
  auto& combo = static_cast<CComboBox&>(Item(dialog, id));
  combo.SetCurSel(index);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
}

int GraphDialogTest::Selected(CDialog& dialog, int id) { return static_cast<CComboBox&>(Item(dialog, id)).GetCurSel(); }

void GraphDialogTest::Click(CDialog& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(dialog, id).m_hWnd));
}

void GraphDialogTest::Check(CDialog& dialog, int id, bool checked) {
  dialog.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace torvix::test
