#pragma once
// The windows of the window layer as the controls' logic sees them (control_window.h), and
// the layer's data exchange as IDataExchange. Each adapter refers to a control object that
// outlives it; it asks the object's window, so it is handed to the logic only while there is
// one.
#include "controls/control_window.h"
#include "controls/data_exchange.h"
#include "controls/list_box_logic.h"
#include "ui/controls.h"
#include "ui/ddx.h"

namespace kaldor {

class CEditWindowAdapter : public IEditWindow {
 public:
  explicit CEditWindowAdapter(CEdit& edit) : m_edit(edit) {}
  CString GetText() const override;
  void SetText(const CString& text) override;
  int GetDlgCtrlID() const override { return m_edit.GetDlgCtrlID(); }
  void SetFocus() override { m_edit.SetFocus(); }
  void GetSel(int& start, int& end) const override { m_edit.GetSel(start, end); }
  void SetSel(int start, int end) override { m_edit.SetSel(start, end); }

 private:
  CEdit& m_edit;
};

// A static's text (the static is a CWnd of class "Static").
class CTextWindowAdapter : public IControlWindow {
 public:
  explicit CTextWindowAdapter(CWnd& window) : m_window(window) {}
  CString GetText() const override;
  void SetText(const CString& text) override;
  int GetDlgCtrlID() const override { return m_window.GetDlgCtrlID(); }
  void SetFocus() override { m_window.SetFocus(); }

 private:
  CWnd& m_window;
};

class CComboWindowAdapter : public IComboWindow {
 public:
  explicit CComboWindowAdapter(CComboBox& combo) : m_combo(combo) {}
  CString GetText() const override;
  void SetText(const CString& text) override;
  int GetDlgCtrlID() const override { return m_combo.GetDlgCtrlID(); }
  void SetFocus() override { m_combo.SetFocus(); }
  int GetCount() const override { return m_combo.GetCount(); }
  CString GetItemText(int index) const override;
  void* GetItemData(int index) const override { return m_combo.GetItemDataPtr(index); }
  void SetItemData(int index, void* data) override { m_combo.SetItemDataPtr(index, data); }
  int AddItem(const CString& text) override;
  int GetCurSel() const override { return m_combo.GetCurSel(); }
  int SetCurSel(int index) override { return m_combo.SetCurSel(index); }

 private:
  CComboBox& m_combo;
};

class CButtonWindowAdapter : public IButtonWindow {
 public:
  explicit CButtonWindowAdapter(CButton& button) : m_button(button) {}
  int GetCheck() const override { return m_button.GetCheck(); }
  void SetCheck(int state) override { m_button.SetCheck(state); }
  void SetFocus() override { m_button.SetFocus(); }

 protected:
  CButton& m_button;
};

// The group's first button and the windows after it, in the dialog's order.
class CRadioGroupWindowAdapter : public IRadioGroupWindow {
 public:
  explicit CRadioGroupWindowAdapter(CButton& first) : m_first(first) {}
  int GetCheck() const override { return m_first.GetCheck(); }
  void SetCheck(int state) override { m_first.SetCheck(state); }
  void SetFocus() override { m_first.SetFocus(); }
  std::vector<RadioSibling> GetSiblings() const override;
  void SetSiblingCheck(int index, int state) override;

 private:
  CWnd* Sibling(int index) const;

  CButton& m_first;
};

class CListBoxWindowAdapter : public IListBoxWindow {
 public:
  explicit CListBoxWindowAdapter(CListBox& list) : m_list(list) {}
  DWORD GetStyle() const override { return m_list.GetStyle(); }
  int GetCount() const override { return m_list.GetCount(); }
  int AddString(const CString& text) override { return m_list.AddString(text); }
  int SetItemData(int index, void* data) override { return m_list.SetItemDataPtr(index, data); }
  void* GetItemData(int index) const override { return m_list.GetItemDataPtr(index); }
  CString GetText(int index) const override;
  int GetCurSel() const override { return m_list.GetCurSel(); }
  int SetCurSel(int index) override { return m_list.SetCurSel(index); }
  int GetSelCount() const override { return m_list.GetSelCount(); }
  int GetSelItems(int max, int* items) const override { return m_list.GetSelItems(max, items); }
  int SetSel(int index, BOOL select) override { return m_list.SetSel(index, select); }
  int FindStringExact(int startAfter, const CString& text) const override {
    return m_list.FindStringExact(startAfter, text);
  }
  BOOL SetTabStops(int count, const int* stops) override;
  int GetTextWidth(const CString& text) const override;
  int GetDialogBaseUnitX() const override;

 private:
  CListBox& m_list;
};

// The window layer's exchange: its text exchanges, and its Fail, which throws out of the
// exchange (the dialog's UpdateData catches it).
class CDataExchangeAdapter : public IDataExchange {
 public:
  explicit CDataExchangeAdapter(CDataExchange* dx) : m_dx(dx) {}
  BOOL IsSaving() const override { return m_dx->m_bSaveAndValidate; }
  void ExchangeEditText(int controlId, CString& text) override { DDX_Text(m_dx, controlId, text); }
  void ExchangeComboText(int controlId, CString& text) override { DDX_CBString(m_dx, controlId, text); }
  void Fail() override { m_dx->Fail(); }

 private:
  CDataExchange* m_dx;
};

// Whether the window's parent is a dialog (a property page is one).
BOOL ParentIsDialog(const CWnd& window);
// The text of the window before this one in the dialog's order (normally its label), or
// empty when there is none.
CString LabelBefore(const CWnd& window);

}  // namespace kaldor

// The exchange of a typed control of a dialog and the dialog's variable (see
// ExchangeTypedValue).
template <class Control, class T>
void DDX_TypedValue(CDataExchange* pDX, Control& control, T& value) {
  kaldor::CDataExchangeAdapter adapter(pDX);
  ExchangeTypedValue(adapter, control, value);
}
