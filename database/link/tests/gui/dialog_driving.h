#pragma once
// How the dialog tests reach a dialog on screen: its object, its texts and lists, and the
// clicks and selections a user makes.
#include <initializer_list>
#include <string>

#include <wx/dialog.h>

#include "ui/controls.h"
#include "ui/dialog.h"

inline CDialog& Dialog(wxDialog& window) { return *dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window)); }

inline CString Text(CDialog& d, int id) {
  CString text;
  d.GetDlgItemText(id, text);
  return text;
}

inline CListBox& List(CDialog& d, int id) { return *static_cast<CListBox*>(d.GetDlgItem(id)); }

// A control's notification, as the control sends it.
inline void Notify(CDialog& d, int id, int code) {
  d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
}

inline void Press(CDialog& d, int id) { Notify(d, id, BN_CLICKED); }

// Selects exactly the rows, as clicks with Ctrl would, and tells the dialog.
inline void Choose(CDialog& d, int id, std::initializer_list<int> rows) {
  CListBox& list = List(d, id);
  if (list.GetCount() > 0) list.SelItemRange(FALSE, 0, list.GetCount() - 1);
  for (int row : rows) list.SetSel(row, TRUE);
  Notify(d, id, LBN_SELCHANGE);
}
