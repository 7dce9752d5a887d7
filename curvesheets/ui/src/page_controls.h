#pragma once
// The pages' small moves between their controls and their models.
#include "curvesheets/sheet_list.h"
#include "ui/controls.h"
#include "ui/wnd.h"

namespace sheet_controls {

inline CListBox* List(CWnd& page, int id) { return static_cast<CListBox*>(page.GetDlgItem(id)); }
inline CComboBox* Combo(CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id)); }

// The list's texts and its selection.
inline void ShowList(CWnd& page, int id, const CSheetList& list) {
  CListBox* box = List(page, id);
  if (!box) return;
  box->ResetContent();
  for (const CSheetItem& item : list.Items()) box->AddString(item.text);
  box->SetCurSel(list.Selection());
}

inline void ShowChoice(CWnd& page, int id, const CSheetList& list) {
  CComboBox* box = Combo(page, id);
  if (!box) return;
  box->ResetContent();
  for (const CSheetItem& item : list.Items()) box->AddString(item.text);
  box->SetCurSel(list.Selection());
}

// The selection the user made, into the list.
inline void ReadList(CWnd& page, int id, CSheetList& list) {
  if (CListBox* box = List(page, id)) list.Select(box->GetCurSel());
}

inline void Show(CWnd& page, int id, bool show) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

inline void Enable(CWnd& page, int id, bool enable) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace sheet_controls
