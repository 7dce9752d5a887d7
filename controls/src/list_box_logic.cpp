// The list box: selection operations that work alike for single- and multiple-selection
// lists, and the contents kept across the window's life.
#include "controls/list_box_logic.h"

namespace {

constexpr DWORD kMultipleSelection = 0x0008;  // LBS_MULTIPLESEL
constexpr DWORD kExtendedSelection = 0x0800;  // LBS_EXTENDEDSEL

template <class Array>
void CopyArray(const Array& from, Array& to) {
  to.RemoveAll();
  for (int i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

void CListBoxLogic::Attach(IListBoxWindow* window, BOOL parentIsDialog) {
  m_window = window;
  if (!window || !parentIsDialog) return;
  if (m_strRemembered.GetSize() == m_pRememberedData.GetSize())
    AddStrings(m_strRemembered, m_pRememberedData, FALSE);
  else
    AddStrings(m_strRemembered, FALSE);
  SetSel(m_nRememberedSel);
}

void CListBoxLogic::OnCloseOrDestroy() {
  if (!m_window) return;
  CStringArray texts;
  CUIntArray indices;
  CPtrArray data;
  GetSelItems(texts);
  GetSelItems(indices);
  GetSelItems(data);
  CopyArray(texts, m_strRemembered);
  CopyArray(indices, m_nRememberedSel);
  CopyArray(data, m_pRememberedData);
}

BOOL CListBoxLogic::IsMultipleSelection() const {
  return m_window && (m_window->GetStyle() & (kMultipleSelection | kExtendedSelection)) != 0;
}

int CListBoxLogic::AddString(const char* text) { return m_window ? m_window->AddString(text) : kError; }

int CListBoxLogic::AddString(const char* text, void* data) {
  const int index = AddString(text);
  if (index != kError) m_window->SetItemData(index, data);
  return index;
}

int CListBoxLogic::AddStrings(const CStringArray& strings, BOOL optimize) {
  for (int i = 0; i < strings.GetSize(); ++i) AddString(strings[i]);
  if (optimize) OptimizeTabStops(kDefaultTabSpace);
  return strings.GetSize();
}

int CListBoxLogic::AddStrings(const CStringArray& strings, const CPtrArray& data, BOOL optimize) {
  if (strings.GetSize() != data.GetSize()) return -1;
  for (int i = 0; i < strings.GetSize(); ++i) AddString(strings[i], data[i]);
  if (optimize) OptimizeTabStops(kDefaultTabSpace);
  return strings.GetSize();
}

CString CListBoxLogic::GetAt(int index) const {
  return m_window && index >= 0 && index < m_window->GetCount() ? m_window->GetText(index) : CString();
}

void* CListBoxLogic::GetAt(int index, void*& data) const {
  data = m_window && index >= 0 && index < m_window->GetCount() ? m_window->GetItemData(index) : nullptr;
  return data;
}

int CListBoxLogic::GetSelItems(CUIntArray& indices) const {
  indices.RemoveAll();
  if (!m_window) {
    CopyArray(m_nRememberedSel, indices);
  } else if (!IsMultipleSelection()) {
    const int selected = m_window->GetCurSel();
    if (selected != kError) indices.Add(static_cast<UINT>(selected));
  } else {
    const int count = m_window->GetSelCount();
    if (count > 0) {
      std::vector<int> items(static_cast<std::size_t>(count));
      const int got = m_window->GetSelItems(count, items.data());
      for (int i = 0; i < got; ++i) indices.Add(static_cast<UINT>(items[static_cast<std::size_t>(i)]));
    }
  }
  return indices.GetSize();
}

// The selected items' texts or data, read by `read`; the remembered array without a window.
template <class Array, class Read>
int CListBoxLogic::SelectedItems(Array& out, const Array& remembered, Read read) const {
  out.RemoveAll();
  if (!m_window) {
    CopyArray(remembered, out);
    return out.GetSize();
  }
  CUIntArray indices;
  GetSelItems(indices);
  for (int i = 0; i < indices.GetSize(); ++i) out.Add(read(*m_window, static_cast<int>(indices[i])));
  return out.GetSize();
}

int CListBoxLogic::GetSelItems(CStringArray& texts) const {
  return SelectedItems(texts, m_strRemembered,
                       [](const IListBoxWindow& window, int index) { return window.GetText(index); });
}

int CListBoxLogic::GetSelItems(CPtrArray& data) const {
  return SelectedItems(data, m_pRememberedData,
                       [](const IListBoxWindow& window, int index) { return window.GetItemData(index); });
}

int CListBoxLogic::GetSelItems(int max, int* buffer) const {
  if (!m_window) return 0;
  if (IsMultipleSelection()) return m_window->GetSelItems(max, buffer);
  const int selected = m_window->GetCurSel();
  if (max < 1 || selected == kError) return 0;
  buffer[0] = selected;
  return 1;
}

int CListBoxLogic::GetCurSel() const {
  if (m_window && !IsMultipleSelection()) return m_window->GetCurSel();
  CUIntArray indices;
  return GetSelItems(indices) > 0 ? static_cast<int>(indices[0]) : -1;
}

int CListBoxLogic::GetCurSel(CString& text) const {
  text.Empty();
  CUIntArray indices;
  CStringArray texts;
  if (GetSelItems(indices) < 1 || GetSelItems(texts) < 1) return -1;
  text = texts[0];
  return GetCurSel();
}

int CListBoxLogic::GetCurSel(void*& data) const {
  data = nullptr;
  CUIntArray indices;
  CPtrArray items;
  if (GetSelItems(indices) < 1 || GetSelItems(items) < 1) return -1;
  data = items[0];
  return GetCurSel();
}

int CListBoxLogic::SetCurSel(int index) {
  if (!m_window) return kError;
  if (!IsMultipleSelection()) return m_window->SetCurSel(index);
  m_window->SetSel(-1, FALSE);
  return m_window->SetSel(index, TRUE);
}

int CListBoxLogic::SetCurSel(const char* text) {
  if (!m_window) return kError;
  const int index = m_window->FindStringExact(-1, text);
  m_window->SetCurSel(index);
  return index;
}

int CListBoxLogic::SetSel(int index, BOOL select) {
  if (!m_window) return kError;
  if (IsMultipleSelection()) return m_window->SetSel(index, select);
  return m_window->SetCurSel(select ? index : -1);
}

int CListBoxLogic::SetSel(const CUIntArray& indices) {
  int selected = 0;
  for (int i = 0; i < indices.GetSize(); ++i) {
    if (SetSel(static_cast<int>(indices[i]), TRUE) != kError) ++selected;
  }
  return selected;
}

int CListBoxLogic::SetSel(const CStringArray& texts) {
  if (!m_window) return 0;
  int selected = 0;
  for (int i = 0; i < texts.GetSize(); ++i) {
    const int index = m_window->FindStringExact(-1, texts[i]);
    if (index != kError && SetSel(index, TRUE) != kError) ++selected;
  }
  return selected;
}

int CListBoxLogic::operator=(const char* text) {
  const int index = m_window ? m_window->FindStringExact(-1, text) : kError;
  if (index == kError) return -1;
  SetCurSel(index);
  return index;
}

int CListBoxLogic::operator=(int index) {
  if (m_window) {
    if (IsMultipleSelection())
      m_window->SetSel(index, TRUE);
    else
      m_window->SetCurSel(index);
  }
  return index;
}
