#pragma once
// The data sheets' tests in the running program: the sheet of a modal dialog, its controls,
// its buttons pressed and its lists chosen as the user does, an outline item run as a double
// click runs it, and the project's saved text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/case/vorn_case.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "ui/controls.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {

inline CPropertySheet* SheetOf(wxDialog& dialog) { return dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&dialog)); }

inline CWnd* Control(wxDialog& dialog, int id) {
  CWnd* sheet = CWnd::FromWxWindow(&dialog);
  return sheet ? sheet->GetDescendantWindow(id) : nullptr;
}

inline void Press(wxDialog& dialog, int id) {
  CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

// Clicks a button of a page: its page hears of it, as from the user's click.
inline void Click(wxDialog& dialog, int id) {
  CWnd* button = Control(dialog, id);
  button->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                                   reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
}

// Chooses an item of a drop-down list as the user does: the selection and its notification.
inline void Choose(wxDialog& dialog, int id, int item) {
  auto* combo = static_cast<CComboBox*>(Control(dialog, id));
  combo->SetCurSel(item);
  combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
}

// The text a control shows.
inline CString TextOf(wxDialog& dialog, int id) {
  CString text;
  if (CWnd* control = Control(dialog, id)) control->GetWindowText(text);
  return text;
}

class DataSheetsTest : public ProgramTest {
 protected:
  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
  }

  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

  // The outline item of the text, searched from the item down.
  HTREEITEM FindItem(HTREEITEM item, const CString& text) const {
    for (; item; item = Tree().GetNextSiblingItem(item)) {
      if (Tree().GetItemText(item) == text) return item;
      if (HTREEITEM found = FindItem(Tree().GetChildItem(item), text)) return found;
    }
    return 0;
  }

  // Runs the case's outline item of the id as a double click does.
  bool RunItem(CVornCase& vornCase, WORD itemId) {
    const CBranchArray& branches = vornCase.GetBranchArray();
    for (int i = 0; i < branches.GetSize(); ++i) {
      // The root's item data is the case's id, whose low word may be any item's id.
      const DWORD data = branches.GetAt(i)->GetItemData();
      if (data != vornCase.GetCaseId() && LOWORD(data) == itemId) {
        HTREEITEM item = 0;
        // The outline fills on idle passes; its headings may be closed.
        FindView<CVornTreeView>()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EXPAND_ALL), 0), 0);
        for (int tick = 0; tick < 100 && !item; ++tick) {
          item = FindItem(Tree().GetRootItem(), branches.GetAt(i)->GetText());
          if (!item) vorn::ui::test::Pump(10);
        }
        Tree().SelectItem(item);
        return FindView<CVornTreeView>()->RunSelectedItem();
      }
    }
    ADD_FAILURE() << "no outline item " << itemId;
    return false;
  }

  // The project as saved: its file's text.
  std::string SavedText() {
    const std::filesystem::path path = settings_ / "saved.vrn";
    EXPECT_TRUE(Project()->OnSaveDocument(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string lines = text.str();
    std::erase(lines, '\r');
    return lines;
  }
};

}  // namespace vorn::shell::test
