#pragma once
// Windows and exchanges for the controls' logic, kept in memory so the logic runs without a
// display; each records what the logic asked of it.
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/control_window.h"
#include "controls/data_exchange.h"
#include "controls/list_box_logic.h"
#include "core/messages.h"

namespace fakes {

class EditWindow : public IEditWindow {
 public:
  explicit EditWindow(const char* text = "", int id = 1001) : text(text), id(id) {}
  CString GetText() const override { return text; }
  void SetText(const CString& t) override {
    text = t;
    ++setTextCalls;
  }
  int GetDlgCtrlID() const override { return id; }
  void SetFocus() override { ++focusCalls; }
  void GetSel(int& s, int& e) const override {
    s = start;
    e = end;
  }
  void SetSel(int s, int e) override {
    start = s;
    end = e;
  }

  CString text;
  int id;
  int start = 0;
  int end = 0;
  int focusCalls = 0;
  int setTextCalls = 0;
};

class ComboWindow : public IComboWindow {
 public:
  explicit ComboWindow(std::vector<std::string> items = {}, int id = 1002) : id(id) {
    for (const std::string& item : items) AddItem(item.c_str());
  }
  CString GetText() const override { return text; }
  void SetText(const CString& t) override { text = t; }
  int GetDlgCtrlID() const override { return id; }
  void SetFocus() override { ++focusCalls; }
  int GetCount() const override { return static_cast<int>(items.size()); }
  CString GetItemText(int index) const override { return items.at(static_cast<std::size_t>(index)).text; }
  void* GetItemData(int index) const override { return items.at(static_cast<std::size_t>(index)).data; }
  void SetItemData(int index, void* data) override { items.at(static_cast<std::size_t>(index)).data = data; }
  int AddItem(const CString& t) override {
    items.push_back({t, nullptr});
    return GetCount() - 1;
  }
  int GetCurSel() const override { return curSel; }
  int SetCurSel(int index) override {
    curSel = index >= 0 && index < GetCount() ? index : -1;
    if (curSel >= 0) text = items[static_cast<std::size_t>(curSel)].text;
    return curSel;
  }

  struct Item {
    CString text;
    void* data;
  };
  std::vector<Item> items;
  CString text;
  int id;
  int curSel = -1;
  int focusCalls = 0;
};

class ButtonWindow : public IButtonWindow {
 public:
  int GetCheck() const override { return check; }
  void SetCheck(int state) override { check = state; }
  void SetFocus() override { ++focusCalls; }
  int check = 0;
  int focusCalls = 0;
};

class RadioGroupWindow : public IRadioGroupWindow {
 public:
  explicit RadioGroupWindow(std::vector<RadioSibling> windows) : siblings(std::move(windows)) {}
  int GetCheck() const override { return siblings.at(0).check; }
  void SetCheck(int state) override { siblings.at(0).check = state; }
  void SetFocus() override { ++focusCalls; }
  std::vector<RadioSibling> GetSiblings() const override { return siblings; }
  void SetSiblingCheck(int index, int state) override {
    siblings.at(static_cast<std::size_t>(index)).check = state;
    ++setCheckCalls;
  }
  std::vector<int> Checks() const {
    std::vector<int> checks;
    for (const RadioSibling& s : siblings) checks.push_back(s.check);
    return checks;
  }
  std::vector<RadioSibling> siblings;
  int focusCalls = 0;
  int setCheckCalls = 0;
};

// A list box that answers as the system's list box does (LB_ERR is -1).
class ListBoxWindow : public IListBoxWindow {
 public:
  explicit ListBoxWindow(DWORD style = 0) : style(style) {}
  DWORD GetStyle() const override { return style; }
  int GetCount() const override { return static_cast<int>(items.size()); }
  int AddString(const CString& text) override {
    items.push_back({text, nullptr, false});
    return GetCount() - 1;
  }
  int SetItemData(int index, void* data) override {
    if (!Valid(index)) return -1;
    items[static_cast<std::size_t>(index)].data = data;
    return 0;
  }
  void* GetItemData(int index) const override { return Valid(index) ? items[Index(index)].data : nullptr; }
  CString GetText(int index) const override { return Valid(index) ? items[Index(index)].text : CString(); }
  int GetCurSel() const override { return Multiple() ? -1 : curSel; }
  int SetCurSel(int index) override {
    if (Multiple()) return -1;
    curSel = Valid(index) ? index : -1;
    return curSel;
  }
  int GetSelCount() const override {
    if (!Multiple()) return -1;
    int count = 0;
    for (const Item& item : items) count += item.selected ? 1 : 0;
    return count;
  }
  int GetSelItems(int max, int* buffer) const override {
    if (!Multiple()) return -1;
    int count = 0;
    for (int i = 0; i < GetCount() && count < max; ++i)
      if (items[Index(i)].selected) buffer[count++] = i;
    return count;
  }
  int SetSel(int index, BOOL select) override {
    if (!Multiple()) return -1;
    if (index == -1) {
      for (Item& item : items) item.selected = select != 0;
      return 0;
    }
    if (!Valid(index)) return -1;
    items[Index(index)].selected = select != 0;
    return 0;
  }
  int FindStringExact(int startAfter, const CString& text) const override {
    for (int i = startAfter + 1; i < GetCount(); ++i)
      if (items[Index(i)].text.CompareNoCase(text) == 0) return i;
    return -1;
  }
  BOOL SetTabStops(int count, const int* stops) override {
    tabStops.assign(stops, stops + count);
    ++setTabStopsCalls;
    return TRUE;
  }
  // Each character is 7 pixels wide.
  int GetTextWidth(const CString& text) const override { return 7 * text.GetLength(); }
  int GetDialogBaseUnitX() const override { return 8; }

  std::vector<int> Selected() const {
    std::vector<int> selected;
    for (int i = 0; i < GetCount(); ++i)
      if (Multiple() ? items[Index(i)].selected : i == curSel) selected.push_back(i);
    return selected;
  }

  struct Item {
    CString text;
    void* data;
    bool selected;
  };
  DWORD style;
  std::vector<Item> items;
  int curSel = -1;
  std::vector<int> tabStops;
  int setTabStopsCalls = 0;

 private:
  bool Multiple() const { return (style & 0x0808) != 0; }
  bool Valid(int index) const { return index >= 0 && index < GetCount(); }
  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
};

// The exception the window layer's exchange throws to end an exchange.
struct ExchangeFailed : std::runtime_error {
  ExchangeFailed() : std::runtime_error("exchange failed") {}
};

class DataExchange : public IDataExchange {
 public:
  // The exchange of a dialog holding these control windows.
  DataExchange(BOOL saving, std::vector<const IControlWindow*> controls, bool failThrows = false)
      : controls(std::move(controls)), saving(saving), failThrows(failThrows) {}
  BOOL IsSaving() const override { return saving; }
  void ExchangeEditText(int controlId, CString& text) override { Read(controlId, text); }
  void ExchangeComboText(int controlId, CString& text) override { Read(controlId, text); }
  void Fail() override {
    ++failCalls;
    if (failThrows) throw ExchangeFailed();
  }

  std::vector<const IControlWindow*> controls;
  std::vector<int> exchangedIds;
  BOOL saving;
  bool failThrows;
  int failCalls = 0;

 private:
  void Read(int controlId, CString& text) {
    exchangedIds.push_back(controlId);
    for (const IControlWindow* control : controls)
      if (control->GetDlgCtrlID() == controlId) text = control->GetText();
  }
};

// Every message box and beep of a test goes here.
class MessageCapture {
 public:
  MessageCapture() : guard_(&sink) {}
  CRecordingMessageSink sink;

 private:
  CScopedMessageSink guard_;
};

}  // namespace fakes
