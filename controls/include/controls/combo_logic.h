#pragma once
// The logic of the combo boxes with a typed entry: the text and selection kept while there is
// no window, the list operations, and the full check of the edit field or of a list item with
// the same range messages as the typed edits. The inner edit that checks keystrokes is a
// typed edit configured from the combo (ConfigureInnerEdit).
#include "controls/control.h"
#include "controls/control_window.h"
#include "controls/data_exchange.h"
#include "controls/remembered_text.h"
#include "controls/typed_edit_logic.h"
#include "controls/value_fields.h"

class CComboLogic : public CControl {
 public:
  CComboLogic() = default;
  CComboLogic(const CComboLogic&) = delete;
  CComboLogic& operator=(const CComboLogic&) = delete;
  virtual ~CComboLogic() = default;

  // The dialog attaches the window: a combo of a dialog (or property page) selects the
  // remembered selection again and shows a remembered text that is not empty.
  void Attach(IComboWindow* window, BOOL parentIsDialog);
  // On close and destroy: the window's text and selection are remembered.
  void OnCloseOrDestroy();
  void Detach();
  IComboWindow* GetWindow() const { return m_window; }

  // A list item; -1 without a window. With data, the data is stored with the new item.
  int AddString(const char* text);
  int AddString(const char* text, void* data);
  int GetCount() const { return m_window ? m_window->GetCount() : 0; }

  void SetWindowText(const char* text) { m_text.Set(text); }
  void GetWindowText(CString& text) const { m_text.Get(text); }
  int GetWindowText(char* buffer, int size) { return m_text.Get(buffer, size); }
  operator CString() const {
    CString text;
    GetWindowText(text);
    return text;
  }

  // Remembers the index and, with a window, selects it; the list's answer (-1 for an index
  // that is not an item) becomes the remembered index and the result.
  int SetCurSel(int index);
  // Selects the first item carrying the data; its index, or -1 with the selection unchanged.
  int SetCurSel(void* data);
  int GetCurSel() const { return m_window ? m_window->GetCurSel() : m_nCurSel; }
  // Also gives the window's text, which is remembered.
  int GetCurSel(CString& text);
  // Also gives the selected item's data (none without a window or selection).
  int GetCurSel(void*& data) const;
  operator int() const { return GetCurSel(); }

  // The item's text or data; empty or none for an index outside 0 to count - 1.
  CString GetAt(int index) const;
  void GetAt(int index, CString& text) const { text = GetAt(index); }
  void GetAt(int index, void*& data) const;

 protected:
  // The text a full check reads: with index -1 the edit field's (through a saving exchange when
  // one is given); with an item's index that item's text, after the exchange has named the
  // combo. FALSE for any other index.
  BOOL EntryText(int index, IDataExchange* dx, CString& text);
  // A failed full check: the window takes the focus, the message is shown when messages are
  // on, a saving exchange is failed. Returns FALSE.
  BOOL FailCheck(const CString& message, IDataExchange* dx);

  IComboWindow* m_window = nullptr;
  CRememberedText m_text;
  int m_nCurSel = -1;
};

// The settings the inner edit is given when the combo's window is attached; settings changed
// later reach the combo's full check but not the keystrokes.
template <class Value>
void ConfigureInnerEdit(const TIntegerField<Value>& combo, TIntegerField<Value>& edit) {
  edit.SetMinMaxValues(combo.GetMinValue(), combo.GetMaxValue());
}
void ConfigureInnerEdit(const CDoubleField& combo, CDoubleField& edit);
void ConfigureInnerEdit(const CDateField& combo, CDateField& edit);

template <class Field>
class TTypedComboLogic : public CComboLogic, public Field {
 public:
  using value_type = typename Field::value_type;
  using CComboLogic::AddString;
  using CComboLogic::SetWindowText;

  int AddString(const value_type& value) { return CComboLogic::AddString(this->WriteValue(value)); }
  int operator+=(const value_type& value) { return AddString(value); }
  void SetWindowText(const value_type& value) { CComboLogic::SetWindowText(this->WriteValue(value)); }
  const value_type& operator=(const value_type& value) {
    SetWindowText(value);
    return value;
  }

  // The full check of the edit field (index -1) or of a list item; TRUE with `value` set, or
  // FALSE with `value` untouched (an index outside the list fails without a message).
  BOOL ValidateAndGet(value_type& value, int index, IDataExchange* dx) {
    CString text;
    if (!EntryText(index, dx, text)) return FALSE;
    value_type checked = this->FailedValue();
    const CString message = this->CheckEntry(m_strControlName, text, checked);
    if (!message.IsEmpty()) return FailCheck(message, dx);
    value = checked;
    return TRUE;
  }
  // The edit field's check, as the dialog's exchange asks for it.
  BOOL ValidateAndGet(value_type& value, IDataExchange* dx) { return ValidateAndGet(value, -1, dx); }
  BOOL GetValue(value_type& value, int index) { return ValidateAndGet(value, index, nullptr); }
  value_type GetValue(int index) {
    value_type value = this->FailedValue();
    ValidateAndGet(value, index, nullptr);
    return value;
  }
  BOOL Validate(int index) {
    value_type ignored = this->FailedValue();
    return ValidateAndGet(ignored, index, nullptr);
  }
  operator value_type() requires(!std::is_same_v<value_type, CDate>) { return GetValue(-1); }

  void ConfigureInnerEdit(TTypedEditLogic<Field>& edit) const { ::ConfigureInnerEdit(*this, edit); }
};

class CShortComboLogic : public TTypedComboLogic<TIntegerField<CShort>> {
 public:
  using TTypedComboLogic::operator=;
};

// Starts with a maximum of 32767, which counts as set.
class CUShortComboLogic : public TTypedComboLogic<TIntegerField<CUShort>> {
 public:
  CUShortComboLogic() { SetMinMaxValues(0, 32767); }
  using TTypedComboLogic::operator=;
};

class CLongComboLogic : public TTypedComboLogic<TIntegerField<CLong>> {
 public:
  using TTypedComboLogic::operator=;
};

// Starts with a maximum of 2147483647, which counts as set.
class CULongComboLogic : public TTypedComboLogic<TIntegerField<CULong>> {
 public:
  CULongComboLogic() { SetMinMaxValues(0, 2147483647); }
  using TTypedComboLogic::operator=;
};

class CDoubleComboLogic : public TTypedComboLogic<CDoubleField> {
 public:
  using TTypedComboLogic::operator=;
};

class CDateComboLogic : public TTypedComboLogic<CDateField> {
 public:
  using TTypedComboLogic::operator=;
  using TTypedComboLogic::AddString;
  using TTypedComboLogic::SetWindowText;
  // Limits as dates or day numbers.
  using CDateField::SetMinMaxValues;

  int AddString(double dayNumber) { return CComboLogic::AddString(WriteThroughHeldDate(dayNumber)); }
  void SetWindowText(double dayNumber) { CComboLogic::SetWindowText(WriteThroughHeldDate(dayNumber)); }
  // The edit field checked into the held date, which is returned whether or not it passed.
  const CDate& GetDate() {
    ValidateAndGet(m_date, -1, nullptr);
    return m_date;
  }
  operator const CDate&() { return GetDate(); }
  operator double() { return GetDate().JulianValue(); }
};
