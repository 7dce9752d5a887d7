#include "selection_lists.h"

#include <vector>

#include <wx/window.h>

#include "engine/db_key_id.h"
#include "ui/controls.h"
#include "ui/dialog.h"

std::set<int> SelectedRows(const CListBox& list) {
  const int count = list.GetSelCount();
  std::set<int> rows;
  if (count <= 0) return rows;
  std::vector<int> indexes(static_cast<size_t>(count));
  const int got = list.GetSelItems(count, indexes.data());
  for (int i = 0; i < got; ++i) rows.insert(indexes[static_cast<size_t>(i)]);
  return rows;
}

void ShowSelectedRows(CListBox& list, const std::set<int>& rows) {
  if (list.GetCount() > 0) list.SelItemRange(FALSE, 0, list.GetCount() - 1);
  for (int row : rows) list.SetSel(row, TRUE);
  list.SetTopIndex(0);
}

void ShowCount(CDialog& dialog, int id, int count) { dialog.SetDlgItemText(id, FormatString("%4d", count)); }

void ShowHintInBlue(CDialog& dialog, int id) {
  if (CWnd* hint = dialog.GetDlgItem(id)) {
    if (wxWindow* window = hint->GetWxWindow()) window->SetForegroundColour(wxColour(0, 0, 255));
  }
}

void HandOver(CDBKeyIDArray& made, CDBKeyIDArray& target) {
  target.Clean();
  for (int i = 0; i < made.GetSize(); ++i) target.Add(made.GetAt(i));
  made.RemoveAll();
}
